#pragma once

#include <memory>
#include <vector>

#include "model/scenery/Geo.h"
#include "model/scenery/SceneryContents.h"
#include "tests/support/SceneryContentsFixture.h"

// A vertex named by the point of the surface it falls on when the map's origin
// lies at latitude and longitude 0 and a pixel is 1000 metres: a view's first
// placement.
struct PixelVertex {
    double x;
    double y;
    int penDown;
};

// Adds an object whose vertices project to the given points at that placement.
// Its RefPoint line is its place among the objects, counted from 1, so that
// selecting that line selects it.
inline CSceneryObject* AddPixelPath(CSceneryContents& contents, const std::vector<PixelVertex>& vertices)
{
    auto object = std::make_unique<CSceneryObject>();
    for (const PixelVertex& vertex : vertices)
        object->AddVertex(-vertex.y * 1000.0 * geo::kMetresToRadians, vertex.x * 1000.0 * geo::kMetresToRadians, 0.0,
                          vertex.penDown);
    CSceneryObject& added = SceneryContentsFixture::AddObject(contents, std::move(object));
    added.SetLineNumber(static_cast<int>(contents.GetObjects().size()));
    return &added;
}
