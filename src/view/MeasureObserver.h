#pragma once

class CMeasureLine;

// Told whenever measure mode starts or ends and whenever the measuring line
// changes, with the ground of one pixel in metres, the precision of its points.
class CMeasureObserver {
public:
    virtual ~CMeasureObserver() = default;
    virtual void OnMeasureChanged(bool measuring, const CMeasureLine& line, double metresPerPixel) = 0;
};
