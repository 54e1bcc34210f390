#pragma once

class CDC;
class CMapPlacement;
class CSceneryObject;

// Draws the object's path onto the device context as the placement places it,
// in red when highlighted and in black otherwise, with a pen of width 0.
void DrawSceneryObject(CDC& dc, const CSceneryObject& object, const CMapPlacement& placement, bool highlight);

// Where drawing the object leaves the device context's current position: at its
// last vertex, drawn or not. False for an object without vertices, which leaves
// the position where it was.
bool EndPositionOf(const CSceneryObject& object, const CMapPlacement& placement, double& x, double& y);
