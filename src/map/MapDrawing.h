#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "layers/LayerReason.h"
#include "map/MapPlacement.h"
#include "model/scenery/SceneryObject.h"

class CDC;
class CReferenceLayer;
class CDaltrixDoc;
class CMeasureLine;

// What goes over the map where it is asked for: the screen shows it, a printed
// page never does, and a file only when its caller asks.
struct MapExtras {
    bool scaleBar = false;
    // The line the user measures along, over everything else.
    const CMeasureLine* measureLine = nullptr;
};

// A reference layer as a drawing shows it, under the scenery objects.
struct LayerDrawing {
    const CReferenceLayer* layer = nullptr;
    bool visible = true;
    // How much a raster covers what lies beneath it, from 0 to 1.
    double opacity = 1.0;
};

// One drawing of the map: the objects in list order, each over those before it,
// the selected one in red and every other in black, placed on the surface as
// the placement says, and the extras over them.
struct MapDrawing {
    // A drawing of fewer vertices goes in one part: starting a thread and laying
    // a layer over would cost more than the second part saves.
    static constexpr std::int64_t kTwoPartVertices = 100'000;

    std::span<const SceneryObjectPtr> objects;
    const CSceneryObject* selected = nullptr;
    CMapPlacement placement;
    MapExtras extras;
    // The reference layers under the objects, the first lowest.
    std::span<const LayerDrawing> layers{};
    // Where the drawing tells why a layer could not be drawn, one reason a
    // layer, when its caller asks.
    std::vector<LayerReason>* layerErrors = nullptr;
    // Whether the drawing may go in two parts at once, on two threads, where
    // the device context gives layers: a caller that waits for the picture, as
    // the screen does, lets it.
    bool twoParts = false;
    // The fewest vertices a drawing goes in two parts with.
    std::int64_t twoPartVertices = kTwoPartVertices;
};

// The drawing of the document's objects and selection.
MapDrawing DrawingOf(const CDaltrixDoc& doc, const CMapPlacement& placement, MapExtras extras = {});

// Draws the map onto the device context; the screen, printing and every file
// draw it this way. A drawing of many vertices that may go in two parts goes so
// where the device context gives layers (CDC::GetLayerSource): this thread
// draws the earlier objects, another the later ones into a layer, which then
// goes over the earlier ones' lines, pixel for pixel the picture of one part.
void DrawMap(CDC& dc, const MapDrawing& drawing);

// The first object of the later part of a drawing in two, which holds about 55%
// of the vertices; the number of objects when the drawing goes in one part.
std::size_t LaterPartStart(const MapDrawing& drawing);
