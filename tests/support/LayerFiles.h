#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reference layers written with GDAL's own API for the tests and benchmarks.

// A raster's place: the top-left corner of its top-left pixel and a pixel's
// size, in the units of its reference system (EPSG code; 0 for none), north up.
struct RasterPlace {
    double left = 0.0;
    double top = 0.0;
    double pixelWidth = 1.0;
    double pixelHeight = 1.0;
    int epsg = 4326;
};

// A GeoTIFF of three bands, width by height, black but for one red pixel at
// (redColumn, redRow); with overviews when asked. Tiled, so that a large one
// is written and read a block at a time.
void WriteGeoTiff(const std::string& path, int width, int height, const RasterPlace& place, int redColumn, int redRow,
                  bool overviews = false);

// The same as a PNG with a world file beside it (name.pgw) and no reference system.
void WritePngWithWorldFile(const std::string& path, int width, int height, const RasterPlace& place, int redColumn,
                           int redRow);

// A point of a vector layer in degrees, longitude first.
struct LonLat {
    double lon;
    double lat;
};

// A vector file of the given OGR driver ("GeoJSON", "GPX") in WGS 84, with the
// points as features (a GPX file's waypoints) and, when there are, the line
// through them.
void WriteVectorFile(const std::string& path, const std::string& driver, const std::vector<LonLat>& points,
                     const std::vector<LonLat>& line = {});
