#pragma once

#include <cstdint>
#include <vector>

#include "model/scenery/Geo.h"

class CDaltrixDoc;

// Positions where a user might click on the document's map: every other one
// within 1500 metres of a vertex of some object, the others anywhere over the
// objects' extent. The same document and seed always give the same positions.
std::vector<GeoPosition> ClickPositions(const CDaltrixDoc& doc, int count, std::uint64_t seed);
