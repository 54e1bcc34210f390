#pragma once

#include <cstddef>
#include <vector>

#include "map/MeasureLine.h"
#include "view/MeasureObserver.h"

// Stands in for the status read-outs: keeps every report of measure mode and its line.
class RecordingMeasureObserver : public CMeasureObserver {
public:
    struct Report {
        bool measuring;
        std::size_t points;
        double totalMetres;
        double metresPerPixel;
    };

    void OnMeasureChanged(bool measuring, const CMeasureLine& line, double metresPerPixel) override
    {
        reports.push_back({measuring, line.Points().size(), line.TotalMetres(), metresPerPixel});
    }

    std::vector<Report> reports;
};
