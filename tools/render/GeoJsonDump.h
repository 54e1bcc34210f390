#pragma once

#include <ostream>

class CDaltrixDoc;

// Writes the drawings as a GeoJSON FeatureCollection for GIS tools: one Feature
// per object, in file order, with properties {"line": N} and a MultiLineString
// in degrees [lon, lat] that holds one line string per polyline the map draws.
// A move vertex starts a new polyline. A polyline of a single position draws
// nothing and is left out; an object that draws no polyline at all keeps its
// Feature, with a null geometry. A position that is not finite draws nothing on
// the map and ends its polyline here as there.
void WriteGeoJson(std::ostream& out, const CDaltrixDoc& doc);
