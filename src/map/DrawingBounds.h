#pragma once

#include <optional>

#include "model/scenery/Geo.h"

#include "framework/core/DC.h"

class CMapPlacement;
class CSceneryContents;
class CSceneryObject;

// What the whole-drawing view and the line search show: where a drawing lies.

// The range of the object's vertices whose latitude and longitude are both
// finite; empty when it has none.
GeoBounds FiniteBoundsOf(const CSceneryObject& object);

// The range of every finite vertex of the contents. Contents without one take
// the extent that their file declares, an undeclared side reading as 0.0 as the
// map's first origin does; contents with neither have none.
std::optional<GeoBounds> DrawingBoundsOf(const CSceneryContents& contents);

// Places the whole drawing on the surface: the smallest scale of the ladder at
// which it shows whole, centred. False, and the placement as it was, when the
// contents have nothing to show.
bool ShowWholeDrawing(const CSceneryContents& contents, CMapPlacement& placement, CSize surface);
