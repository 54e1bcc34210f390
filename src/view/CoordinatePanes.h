#pragma once

#include <string>

// Where the view shows the position under the pointer: the main frame's status
// panes 1 (latitude) and 2 (longitude). The view finds it as its top-level window.
class CCoordinatePanes {
public:
    virtual ~CCoordinatePanes() = default;
    virtual void SetCoordinatePanes(const std::string& latitude, const std::string& longitude) = 0;
};
