// Files that cannot be drawn as layers are refused with GDAL's reason; large
// ones open without being read whole.

#include <filesystem>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include "layers/ReferenceLayer.h"
#include "tests/layers/LayerPixels.h"
#include "tests/support/LayerFiles.h"
#include "tests/support/ScratchFile.h"

namespace {

const RasterPlace kDegreeGrid{139.700, 35.700, 0.001, 0.001, 4326};

std::string Told(const LayerReason& reason)
{
    return TellLayerReason(reason, EnglishLayerProblems());
}

std::string Refusal(const std::string& path)
{
    const LayerOpening opening = OpenReferenceLayer(path);
    EXPECT_FALSE(opening.layer) << path;
    return Told(opening.reason);
}

// A GeoTIFF written with GDAL and then changed as the case says.
std::string TiffWith(const ScratchFile& folder, const char* name, void (*change)(GDALDataset&))
{
    const std::string path = (folder.Folder() / name).string();
    GDALAllRegister();
    GDALDataset* raster = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(path.c_str(), 16, 16, 1, GDT_Byte,
                                                                                   nullptr);
    change(*raster);
    GDALClose(raster);
    return path;
}

TEST(ReferenceLayer, FilesThatCannotBeLayersAreRefusedWithTheReason)
{
    const ScratchFile folder("just words, no map\n", "notes.txt");
    const std::string ungeoreferenced = TiffWith(folder, "plain.tif", [](GDALDataset&) {});
    const std::string localGrid = TiffWith(folder, "site.tif", [](GDALDataset& raster) {
        double transform[6] = {1000, 1, 0, 2000, 0, -1};
        raster.SetGeoTransform(transform);
        OGRSpatialReference site;
        site.SetLocalCS("site grid");
        raster.SetSpatialRef(&site);
    });
    const std::string projected = TiffWith(folder, "far.tif", [](GDALDataset& raster) {
        // Metres far out of the range of angles, in no named system.
        double transform[6] = {500000, 10, 0, 4000000, 0, -10};
        raster.SetGeoTransform(transform);
    });
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {folder.Path(), "not recognized as a supported file format"},
        {(folder.Folder() / "missing.tif").string(), "No such file or directory"},
        {ungeoreferenced, "it has no georeferencing"},
        {localGrid, "Cannot find coordinate operations"},
        {projected, "it has no reference system"},
    };
    for (const auto& c : cases) {
        const std::string error = Refusal(c.path);
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// A shapefile without its .prj: one point at the coordinates given.
std::string ShapefileAt(const ScratchFile& folder, const char* name, double x, double y)
{
    const std::string path = (folder.Folder() / name).string();
    GDALAllRegister();
    GDALDataset* file =
        GetGDALDriverManager()->GetDriverByName("ESRI Shapefile")->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRLayer* layer = file->CreateLayer("points", nullptr, wkbPoint, nullptr);
    OGRFeature feature(layer->GetLayerDefn());
    OGRPoint point(x, y);
    feature.SetGeometry(&point);
    EXPECT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
    GDALClose(file);
    return path;
}

// Coordinates within the range of angles are taken as latitude and longitude;
// others, such as metres, are refused.
TEST(ReferenceLayer, AFileThatNamesNoReferenceSystemIsTakenAsAnglesOnlyWhereItCanBe)
{
    const ScratchFile folder("", "unused");
    const auto angles = OpenReferenceLayer(ShapefileAt(folder, "angles.shp", 139.7, 35.7)).layer;
    ASSERT_TRUE(angles);
    EXPECT_NEAR(angles->GetExtent().north, Radians(35.7), 1e-9);
    EXPECT_NEAR(angles->GetExtent().east, Radians(139.7), 1e-9);
    const std::string error = Refusal(ShapefileAt(folder, "metres.shp", 500'000.0, 4'000'000.0));
    EXPECT_NE(error.find("metres.shp: it has no reference system"), std::string::npos) << error;
}

TEST(ReferenceLayer, ANameThatWouldSteerTheTerminalIsToldInItsVisibleForm)
{
    const ScratchFile folder("", "unused");
    const std::string path = (folder.Folder() / "\x1b[31mred.tif").string();
    const std::string error = Refusal(path);
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    EXPECT_NE(error.find("\\x1b[31mred.tif"), std::string::npos) << error;
}

// A GeoTIFF cut short or spoilt after its header: refused when opened, or
// when its pixels are read, with a reason and never a crash.
TEST(ReferenceLayer, ACorruptGeoTiffIsRefusedWhereItFails)
{
    const ScratchFile folder("", "unused");
    const std::string whole = (folder.Folder() / "whole.tif").string();
    WriteGeoTiff(whole, 512, 512, kDegreeGrid, 7, 11);
    const auto size = std::filesystem::file_size(whole);
    // Cut in its header, in its tags, in its pixels.
    for (const auto& [kept, refusedWhenOpened] : {std::pair{0.02, true}, {0.5, true}, {0.9, false}}) {
        SCOPED_TRACE(kept);
        const std::string cut = (folder.Folder() / "cut.tif").string();
        std::filesystem::copy_file(whole, cut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(cut, static_cast<std::uintmax_t>(size * kept));
        LayerOpening opening = OpenReferenceLayer(cut);
        EXPECT_EQ(!opening.layer, refusedWhenOpened) << Told(opening.reason);
        if (!opening.layer) {
            EXPECT_NE(Told(opening.reason).find("cut.tif: "), std::string::npos) << Told(opening.reason);
            continue;
        }
        const LayerDrawing shown{.layer = opening.layer.get()};
        std::vector<LayerReason> errors;
        const CMapPlacement whole{Radians(35.70), Radians(139.70), 200.0};
        DrawnLayers({&shown, 1}, whole, {300, 300}, &errors);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(Told(errors.front()).find("cut.tif: TIFF"), std::string::npos) << Told(errors.front());
    }
}

TEST(ReferenceLayer, AHugeRasterOpensAndIsReadOnlyWhereItIsShown)
{
    const ScratchFile folder("", "unused");
    const std::string path = (folder.Folder() / "huge.tif").string();
    // 100,000 pixels a side of a 1e-5 degree (about a metre): sparse, so the
    // file holds only the red pixel's block.
    WriteGeoTiff(path, 100'000, 100'000, {139.0, 36.0, 1e-5, 1e-5, 4326}, 50'000, 50'000);
    const auto layer = OpenReferenceLayer(path).layer;
    ASSERT_TRUE(layer);
    EXPECT_NEAR(layer->GetExtent().east, Radians(140.0), 1e-9);
    const LayerDrawing shown{.layer = layer.get()};

    // Close by, the red pixel shows.
    const CMapPlacement close{Radians(35.5 + 0.00005), Radians(139.5 - 0.00005), 0.25};
    std::vector<LayerReason> errors;
    const QImage image = DrawnLayers({&shown, 1}, close, {64, 64}, &errors);
    EXPECT_TRUE(errors.empty());
    const ExpectedPixel red = ExpectedAt(close, 139.500005, 35.499995);
    EXPECT_EQ(PixelAt(image, red.x, red.y), qRgb(255, 0, 0));

    // Seen whole without overviews it would be read block by block: refused.
    const CMapPlacement far{Radians(36.0), Radians(139.0), 200.0};
    DrawnLayers({&shown, 1}, far, {600, 600}, &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().problem, LayerProblem::NeedsOverviews);
    EXPECT_NE(Told(errors.front()).find("it needs overviews"), std::string::npos) << Told(errors.front());
}

// One feature a line, as GDAL's GeoJSON sequences are written, and as quick
// to write as a test may.
TEST(ReferenceLayer, AMillionFeaturesAreReadWhole)
{
    std::string features;
    for (int i = 0; i < 1'000'000; ++i) {
        features += R"({"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":[)";
        features += std::to_string(139.0 + (i % 1000) * 1e-4) + ',' + std::to_string(35.0 + (i / 1000) * 1e-4);
        features += "]}}\n";
    }
    const ScratchFile file(features, "million.geojsonl");
    const auto layer = OpenReferenceLayer(file.Path()).layer;
    ASSERT_TRUE(layer);
    ASSERT_TRUE(layer->GetShapes());
    EXPECT_EQ(layer->GetShapes()->points.size(), 1'000'000u);
    EXPECT_NEAR(layer->GetExtent().north, Radians(35.0999), 1e-9);
}

} // namespace
