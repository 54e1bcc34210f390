#pragma once

#include <vector>

#include "view/PointerObserver.h"

// Stands in for the status read-outs: keeps every position the view reports under the pointer.
class RecordingPointerObserver : public CPointerObserver {
public:
    struct Position {
        double lat;
        double lon;
    };

    void OnPointerMoved(double lat, double lon) override { positions.push_back({lat, lon}); }

    std::vector<Position> positions;
};
