#include "map/MapDrawing.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "framework/core/DC.h"
#include "framework/core/LayerDC.h"
#include "framework/core/LayerSource.h"
#include "map/LayerDrawing.h"
#include "map/MeasureLine.h"
#include "map/ObjectDrawing.h"
#include "map/ScaleBar.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/SceneryObject.h"

namespace {

using Objects = std::span<const SceneryObjectPtr>;

// The vertices of the first objects of a drawing.
struct VertexCount {
    std::size_t objects = 0;
    std::int64_t vertices = 0;

    // Whether a drawing of these vertices, or of more, goes in two parts.
    bool GoesInTwoParts(std::int64_t twoPartVertices) const { return vertices > 0 && vertices >= twoPartVertices; }
};

// Counts the vertices of the first objects until they make a drawing in two
// parts, or of all of them.
VertexCount CountToTwoParts(Objects objects, std::int64_t twoPartVertices)
{
    VertexCount count;
    while (count.objects < objects.size() && !count.GoesInTwoParts(twoPartVertices))
        count.vertices += objects[count.objects++]->GetVertexCount();
    return count;
}

// The first object of the later part of a drawing in two, counting on from the
// objects counted to find that it goes in two.
std::size_t LaterPartStart(Objects objects, VertexCount counted)
{
    std::int64_t total = counted.vertices;
    for (std::size_t i = counted.objects; i < objects.size(); ++i)
        total += objects[i]->GetVertexCount();
    // The earlier part's pixels are four bytes, the layer's one, and its thread
    // lays the layer over the image at the end: with 45% of the vertices it ends
    // at about the time the later part does. The object that holds the dividing
    // vertex goes to the part whose share it leaves nearer to that.
    const std::int64_t earlier = total * 9 / 20;
    std::int64_t first = 0;
    std::size_t split = 0;
    while (first + objects[split]->GetVertexCount() <= earlier)
        first += objects[split++]->GetVertexCount();
    if (2 * first + objects[split]->GetVertexCount() < 2 * earlier)
        ++split;
    return split == 0 ? objects.size() : split;
}

void DrawObject(CDC& dc, const MapDrawing& drawing, std::size_t i)
{
    const CSceneryObject& object = *drawing.objects[i];
    DrawSceneryObject(dc, object, drawing.placement, &object == drawing.selected);
}

void DrawObjects(CDC& dc, const MapDrawing& drawing)
{
    const Objects objects = drawing.objects;
    CLayerSource* layers = drawing.twoParts ? dc.GetLayerSource() : nullptr;
    const VertexCount counted = layers ? CountToTwoParts(objects, drawing.twoPartVertices) : VertexCount{};
    const std::unique_ptr<CLayerDC> layer = counted.GoesInTwoParts(drawing.twoPartVertices) ? layers->CreateLayer()
                                                                                            : nullptr;
    if (!layer) {
        for (std::size_t i = 0; i < objects.size(); ++i)
            DrawObject(dc, drawing, i);
        return;
    }
    // Counting every object's vertices takes as long as drawing a good many of
    // them, so the other thread counts on from where this one stopped and
    // chooses where the later part starts, while this one draws from the first
    // object on until it gets there. An object drawn here beyond it is drawn
    // again in the layer, which goes over it.
    std::atomic<std::size_t> laterStart{objects.size()};
    const auto drawLater = [&] {
        const std::size_t start = LaterPartStart(objects, counted);
        laterStart.store(start, std::memory_order_relaxed);
        // The later part draws on from where the earlier part leaves the position.
        for (std::size_t i = start; i-- > 0;) {
            double x, y;
            if (EndPositionOf(*objects[i], drawing.placement, x, y)) {
                layer->MoveTo(x, y);
                break;
            }
        }
        for (std::size_t i = start; i < objects.size(); ++i)
            DrawObject(*layer, drawing, i);
    };
    {
        std::jthread worker;
        try {
            worker = std::jthread(drawLater);
        } catch (const std::system_error&) {
            // Drawn here before the earlier part, the layer gives the same picture.
            drawLater();
        }
        for (std::size_t i = 0; i < laterStart.load(std::memory_order_relaxed); ++i)
            DrawObject(dc, drawing, i);
    }
    layers->DrawLayer(*layer);
}

void DrawExtras(CDC& dc, const MapDrawing& drawing)
{
    if (drawing.extras.scaleBar) {
        if (const auto bar = CScaleBar::For(drawing.placement, dc.GetSize()))
            bar->Draw(dc);
    }
    if (drawing.extras.measureLine)
        drawing.extras.measureLine->Draw(dc, drawing.placement);
}

} // namespace

MapDrawing DrawingOf(const CDaltrixDoc& doc, const CMapPlacement& placement, MapExtras extras)
{
    return {.objects = doc.GetObjects(), .selected = doc.GetSelected(), .placement = placement, .extras = extras};
}

void DrawMap(CDC& dc, const MapDrawing& drawing)
{
    DrawLayers(dc, drawing);
    DrawObjects(dc, drawing);
    DrawExtras(dc, drawing);
}

std::size_t LaterPartStart(const MapDrawing& drawing)
{
    const VertexCount counted = CountToTwoParts(drawing.objects, drawing.twoPartVertices);
    if (!counted.GoesInTwoParts(drawing.twoPartVertices))
        return drawing.objects.size();
    return LaterPartStart(drawing.objects, counted);
}
