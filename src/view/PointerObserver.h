#pragma once

// Told of every move of the pointer over the view, with the latitude and
// longitude under it in radians.
class CPointerObserver {
public:
    virtual ~CPointerObserver() = default;
    virtual void OnPointerMoved(double lat, double lon) = 0;
};
