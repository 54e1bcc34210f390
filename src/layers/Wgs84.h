#pragma once

#include <memory>
#include <ogr_core.h>
#include <ogr_spatialref.h>
#include <string>

#include "layers/LayerReason.h"

// The transformation of a file's reference system to latitude and longitude on
// WGS 84, longitude first, and back; empty with the reason when there is none.
struct Wgs84Transform {
    std::unique_ptr<OGRCoordinateTransformation> toWgs84;
    std::unique_ptr<OGRCoordinateTransformation> fromWgs84;
    LayerReason reason;
};

//
// A file that names no reference system but whose coordinates (when known)
// lie within the range of longitude and latitude is taken to be in latitude
// and longitude on WGS 84, as a world file's coordinates mostly are.
Wgs84Transform TransformToWgs84(const OGRSpatialReference* named, const OGREnvelope* coordinates);

// Registers GDAL's drivers, bounds its block cache and keeps its messages off
// the standard error stream, once for the program.
void StartGdal();
