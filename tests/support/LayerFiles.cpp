/*
 * Writes geographic test files through GDAL: rasters that are black but for one red pixel, and
 * vector files of points with an optional line. Each writer gets its driver by name, creates a
 * dataset held by an owning pointer and fills it; the file is finished when that pointer closes
 * the dataset on return. A step that fails its check throws std::runtime_error with GDAL's last
 * message.
 */
#include "tests/support/LayerFiles.h"

#include <gdal_priv.h>
#include <memory>
#include <ogrsf_frmts.h>
#include <stdexcept>

namespace {

struct DatasetClose {
    // GDALClose writes out what is still cached, so a file should be read back only after its
    // Dataset has gone out of scope.
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetClose>;

GDALDriver& DriverNamed(const char* name)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(name);
    if (!driver)
        throw std::runtime_error(std::string("no GDAL driver ") + name);
    return *driver;
}

void Check(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(std::string("cannot ") + what + ": " + CPLGetLastErrorMsg());
}

// Paints the one red pixel on a three-band raster, black where nothing is
// written, and places it.
void Paint(GDALDataset& raster, const RasterPlace& place, int redColumn, int redRow)
{
    // The negative row step makes rows run south from top. With left 139 and pixelWidth 0.5,
    // column 2 begins at 140.
    double transform[6] = {place.left, place.pixelWidth, 0.0, place.top, 0.0, -place.pixelHeight};
    Check(raster.SetGeoTransform(transform) == CE_None, "place the raster");
    if (place.epsg != 0) {
        OGRSpatialReference reference;
        reference.importFromEPSG(place.epsg);
        Check(raster.SetSpatialRef(&reference) == CE_None, "set the reference system");
    }
    const std::uint8_t red[3] = {255, 0, 0};
    for (int band = 1; band <= 3; ++band) {
        GDALRasterBand* samples = raster.GetRasterBand(band);
        // RasterIO takes a non-const buffer for both directions; GF_Write only reads it, so the
        // cast leaves red unchanged. Bands count from 1, hence band - 1.
        Check(samples->RasterIO(GF_Write, redColumn, redRow, 1, 1, const_cast<std::uint8_t*>(&red[band - 1]), 1, 1,
                                GDT_Byte, 0, 0)
                  == CE_None,
              "write the red pixel");
    }
}

} // namespace

void WriteGeoTiff(const std::string& path, int width, int height, const RasterPlace& place, int redColumn, int redRow,
                  bool overviews)
{
    // SPARSE_OK leaves tiles that were never written out of the file, so a very large raster stays
    // small on disk. GDAL finds the list's end by the nullptr.
    const char* options[] = {"TILED=YES", "COMPRESS=DEFLATE", "SPARSE_OK=TRUE", nullptr};
    Dataset raster(DriverNamed("GTiff").Create(path.c_str(), width, height, 3, GDT_Byte, const_cast<char**>(options)));
    Check(raster != nullptr, "create the GeoTIFF");
    Paint(*raster, place, redColumn, redRow);
    if (overviews) {
        // Each level is a reduction factor: 1024 pixels become 512 at level 2 and 16 at level 64.
        // The 6 passed below must match the number of levels.
        const int levels[] = {2, 4, 8, 16, 32, 64};
        Check(raster->BuildOverviews("AVERAGE", 6, levels, 0, nullptr, nullptr, nullptr) == CE_None,
              "build the overviews");
    }
}

void WritePngWithWorldFile(const std::string& path, int width, int height, const RasterPlace& place, int redColumn,
                           int redRow)
{
    // GDAL's PNG driver writes by copying a finished raster, so the pixel is painted in memory
    // first.
    Dataset memory(DriverNamed("MEM").Create("", width, height, 3, GDT_Byte, nullptr));
    // An epsg of 0 makes Paint skip the reference system, leaving only the placement for the world
    // file.
    Paint(*memory, {place.left, place.top, place.pixelWidth, place.pixelHeight, 0}, redColumn, redRow);
    const char* options[] = {"WORLDFILE=YES", nullptr};
    Dataset png(DriverNamed("PNG").CreateCopy(path.c_str(), memory.get(), FALSE, const_cast<char**>(options), nullptr,
                                              nullptr));
    Check(png != nullptr, "write the PNG");
}

void WriteVectorFile(const std::string& path, const std::string& driver, const std::vector<LonLat>& points,
                     const std::vector<LonLat>& line)
{
    Dataset file(DriverNamed(driver.c_str()).Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    Check(file != nullptr, "create the vector file");
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    const bool gpx = driver == "GPX";
    OGRLayer* pointLayer = file->CreateLayer(gpx ? "waypoints" : "points", &wgs84, wkbPoint, nullptr);
    Check(pointLayer != nullptr, "create the points' layer");
    for (const LonLat& point : points) {
        OGRFeature feature(pointLayer->GetLayerDefn());
        OGRPoint geometry(point.lon, point.lat);
        feature.SetGeometry(&geometry);
        Check(pointLayer->CreateFeature(&feature) == OGRERR_NONE, "write a point");
    }
    if (line.empty())
        return;
    // The GPX driver tells routes from waypoints by layer, so the line needs its own; with other
    // drivers it joins the points.
    OGRLayer* lineLayer = gpx ? file->CreateLayer("routes", &wgs84, wkbLineString, nullptr) : pointLayer;
    Check(lineLayer != nullptr, "create the line's layer");
    OGRFeature feature(lineLayer->GetLayerDefn());
    OGRLineString geometry;
    for (const LonLat& point : line)
        geometry.addPoint(point.lon, point.lat);
    feature.SetGeometry(&geometry);
    Check(lineLayer->CreateFeature(&feature) == OGRERR_NONE, "write the line");
}
