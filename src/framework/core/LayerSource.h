#pragma once

#include <memory>

class CLayerDC;

// What a device context that draws into image memory can do besides drawing, so
// that a drawing can go in two parts at once: give a layer that another thread
// draws into while the device context draws, and lay it over what the device
// context has drawn. A drawing asks a device context for it; one that lacks it
// draws in one part.
class CLayerSource {
public:
    // A layer of the device context's size, starting at its current position.
    // Its lines are one pixel wide whatever the pen, in at most
    // CLayerDC::kMaxColours colours. None (nullptr) when the device context
    // draws into no image memory this time.
    virtual std::unique_ptr<CLayerDC> CreateLayer() = 0;
    // Lays a layer that this device context gave over what it has drawn, as if
    // the layer's lines were drawn there now: a pixel they set takes their
    // colour. The current position becomes the layer's.
    virtual void DrawLayer(const CLayerDC& layer) = 0;

protected:
    ~CLayerSource() = default;
};
