#pragma once

#include <optional>
#include <string>

#include "framework/core/DC.h"

class CMapPlacement;

// The scale bar at the bottom left of the screen's map: a bar of a round ground
// length, 1, 2 or 5 times a power of ten metres, between 60 and 150 pixels long,
// and its label, such as "500 m" or "2 km". The length is measured east-west at
// the latitude of the surface's centre, where the drawing's east-west scale is
// that of the origin's latitude, so the bar tells what the middle of the map shows.
class CScaleBar {
public:
    static constexpr int kShortest = 60;
    static constexpr int kLongest = 150;

    // None when the ground there has no length that is a number above zero, as
    // for a placement that is no number.
    static std::optional<CScaleBar> For(const CMapPlacement& placement, CSize surface);

    // Draws it at the bottom left of the surface: the bar with a tick at each end
    // and the label to its right, black on a white outline, so that it reads over
    // any drawing.
    void Draw(CDC& dc) const;

    double m_metres = 0.0;
    int m_pixels = 0;
    std::string m_label;
};
