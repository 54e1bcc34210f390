#pragma once

#include <optional>

#include "Geo.h"

#include "DC.h"

class CDaltrixDoc;
class CMapPlacement;
class CSceneryObject;

// What the whole-drawing view and the line search show: where a drawing lies.

// The range of the object's vertices whose latitude and longitude are both
// finite; empty when it has none.
GeoBounds FiniteBoundsOf(const CSceneryObject& object);

// The range of every finite vertex of the document. A document without one takes
// the extent that its file declares, an undeclared side reading as 0.0 as the
// map's first origin does; a document with neither has none.
std::optional<GeoBounds> DrawingBoundsOf(const CDaltrixDoc& doc);

// Places the whole drawing on the surface: the smallest scale of the ladder at
// which it shows whole, centred. False, and the placement as it was, when the
// document has nothing to show.
bool ShowWholeDrawing(const CDaltrixDoc& doc, CMapPlacement& placement, CSize surface);
