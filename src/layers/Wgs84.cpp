/*
 * Sets GDAL up and builds the pair of transformations that both kinds of layer use. A caller tests
 * toWgs84 alone: when it is empty, the reason says why.
 */
#include "layers/Wgs84.h"

#include <cpl_error.h>
#include <gdal.h>
#include <mutex>

#include "layers/GdalErrors.h"

namespace {

// The blocks of every raster read share this much memory, however large the
// rasters are.
constexpr GIntBig kBlockCacheBytes = 64 * 1024 * 1024;

} // namespace

void StartGdal()
{
    static std::once_flag once;
    // The quiet handler is set at the bottom of the stack, so a catcher pushed later still gets
    // the messages while it lives.
    std::call_once(once, [] {
        // What GDAL says outside a catcher, as when a layer's file is closed,
        // is not for the terminal either.
        CPLSetErrorHandler(CPLQuietErrorHandler);
        GDALAllRegister();
        GDALSetCacheMax64(kBlockCacheBytes);
    });
}

namespace {

Wgs84Transform TransformToWgs84(const OGRSpatialReference& source)
{
    CGdalErrorCatcher errors;
    OGRSpatialReference file(source);
    // Keeps longitude or easting first on both sides; otherwise GDAL follows the authority's axis
    // order, which for many systems puts latitude first.
    file.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    Wgs84Transform transform;
    transform.toWgs84.reset(OGRCreateCoordinateTransformation(&file, &wgs84));
    if (transform.toWgs84)
        transform.fromWgs84.reset(OGRCreateCoordinateTransformation(&wgs84, &file));
    if (!transform.toWgs84 || !transform.fromWgs84) {
        // With only one direction built, the other is dropped, so that a filled toWgs84 means both
        // exist.
        transform.toWgs84.reset();
        transform.reason.problem = LayerProblem::ReferenceSystemNotTaken;
        transform.reason.gdalText = errors.Text();
    }
    return transform;
}

bool LiesWithinAngles(const OGREnvelope& envelope)
{
    return envelope.MinX >= -180.0 && envelope.MaxX <= 180.0 && envelope.MinY >= -90.0 && envelope.MaxY <= 90.0;
}

} // namespace

Wgs84Transform TransformToWgs84(const OGRSpatialReference* named, const OGREnvelope* coordinates)
{
    if (named)
        return TransformToWgs84(*named);
    // Unknown coordinates are refused like those out of range; the limits themselves, such as 180,
    // still pass.
    if (!coordinates || !LiesWithinAngles(*coordinates)) {
        Wgs84Transform none;
        none.reason.problem = LayerProblem::NoReferenceSystem;
        return none;
    }
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    return TransformToWgs84(wgs84);
}
