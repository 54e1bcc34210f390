#pragma once

#include <memory>
#include <ogr_core.h>
#include <ogr_spatialref.h>
#include <string>

// The transformation of a file's reference system to latitude and longitude on
// WGS 84, longitude first, and back; empty with GDAL's reason when there is none.
struct Wgs84Transform {
    std::unique_ptr<OGRCoordinateTransformation> toWgs84;
    std::unique_ptr<OGRCoordinateTransformation> fromWgs84;
    std::string error;
};

Wgs84Transform TransformToWgs84(const OGRSpatialReference& source);

// The file's reference system; when it names none but its coordinates lie
// within the range of longitude and latitude, latitude and longitude on WGS 84,
// as a world file's coordinates mostly are; else nullptr.
const OGRSpatialReference* ReferenceOf(const OGRSpatialReference* named, bool withinAngles);
bool LiesWithinAngles(const OGREnvelope& envelope);

// Registers GDAL's drivers and bounds its block cache, once for the program.
void StartGdal();
