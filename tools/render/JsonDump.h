#pragma once

#include <ostream>

class CDaltrixDoc;

// Writes everything the document read, and its selection, as one JSON object:
// {"linesRead", "extent", "selectedLine", "objects": [{"line", "refLat", "refLon",
// "scale", "rotation", "pointBase", "points", "path"}]}. Scripts read this shape:
// it does not change. Angles are in radians, offsets in metres.
void WriteJson(std::ostream& out, const CDaltrixDoc& doc);
