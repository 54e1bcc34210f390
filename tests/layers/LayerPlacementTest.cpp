// Each kind of layer lands where the map's projection puts its positions.

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>

#include "layers/ReferenceLayer.h"
#include "tests/layers/LayerPixels.h"
#include "tests/support/LayerFiles.h"
#include "tests/support/ScratchFile.h"

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

std::unique_ptr<CReferenceLayer> Opened(const std::string& path)
{
    LayerOpening opening = OpenReferenceLayer(path);
    EXPECT_TRUE(opening.layer) << TellLayerReason(opening.reason, EnglishLayerProblems());
    return std::move(opening.layer);
}

// The red raster pixel that spans the degrees from west to east and from north
// to south covers the map pixels between their projections, to within one
// pixel: the pixels one in from its edges are red, those one out are black.
void ExpectRedBlock(const QImage& image, const CMapPlacement& placement, double west, double north, double east,
                    double south)
{
    const ExpectedPixel topLeft = ExpectedAt(placement, west, north);
    const ExpectedPixel bottomRight = ExpectedAt(placement, east, south);
    const double middleX = (topLeft.x + bottomRight.x) / 2, middleY = (topLeft.y + bottomRight.y) / 2;
    EXPECT_EQ(PixelAt(image, middleX, middleY), kRed);
    EXPECT_EQ(PixelAt(image, topLeft.x + 1, middleY), kRed);
    EXPECT_EQ(PixelAt(image, bottomRight.x - 1, middleY), kRed);
    EXPECT_EQ(PixelAt(image, middleX, topLeft.y + 1), kRed);
    EXPECT_EQ(PixelAt(image, middleX, bottomRight.y - 1), kRed);
    EXPECT_EQ(PixelAt(image, topLeft.x - 1, middleY), kBlack);
    EXPECT_EQ(PixelAt(image, bottomRight.x + 1, middleY), kBlack);
    EXPECT_EQ(PixelAt(image, middleX, topLeft.y - 1), kBlack);
    EXPECT_EQ(PixelAt(image, middleX, bottomRight.y + 1), kBlack);
}

// 0.001 degree pixels about Tokyo: some 9 map pixels wide and 11 high at 10
// metres a pixel.
const RasterPlace kDegreeGrid{139.700, 35.700, 0.001, 0.001, 4326};
const CMapPlacement kNearTokyo{Radians(35.7005), Radians(139.6995), 10.0};

TEST(LayerPlacement, RasterInLatitudeAndLongitudeLandsOnItsPixels)
{
    const ScratchFile folder("", "unused");
    const std::string tiff = (folder.Folder() / "degrees.tif").string();
    const std::string png = (folder.Folder() / "scan.png").string();
    WriteGeoTiff(tiff, 20, 20, kDegreeGrid, 7, 11);
    WritePngWithWorldFile(png, 20, 20, kDegreeGrid, 7, 11);
    for (const std::string& path : {tiff, png}) {
        SCOPED_TRACE(path);
        const auto layer = Opened(path);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetKind(), LayerKind::Raster);
        EXPECT_NEAR(layer->GetExtent().west, Radians(139.700), 1e-9);
        EXPECT_NEAR(layer->GetExtent().north, Radians(35.700), 1e-9);
        EXPECT_NEAR(layer->GetExtent().east, Radians(139.720), 1e-9);
        EXPECT_NEAR(layer->GetExtent().south, Radians(35.680), 1e-9);
        const LayerDrawing shown{.layer = layer.get()};
        const QImage image = DrawnLayers({&shown, 1}, kNearTokyo);
        ExpectRedBlock(image, kNearTokyo, 139.707, 35.689, 139.708, 35.688);
        // Beyond the raster the ground shows.
        EXPECT_EQ(PixelAt(image, ExpectedAt(kNearTokyo, 139.6998, 35.7).x, 100), kWhite);
    }
}

// The length of the meridian from the equator to the latitude on WGS 84, in
// metres, by its series in the eccentricity.
double MeridianArc(double latDegrees)
{
    const double a = 6378137.0, e2 = 0.00669437999014;
    const double e4 = e2 * e2, e6 = e4 * e2;
    const double phi = latDegrees * M_PI / 180;
    return a
        * ((1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * phi
           - (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * phi)
           + (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * phi) - (35 * e6 / 3072) * std::sin(6 * phi));
}

TEST(LayerPlacement, RasterInAUtmZoneLandsOnItsPixels)
{
    // In zone 54 north the central meridian, 141 degrees east, lies at easting
    // 500,000 m, and a latitude on it at 0.9996 of its meridian arc north: the
    // red pixel's top-left corner is 35 degrees north, 141 east.
    const double northing = 0.9996 * MeridianArc(35.0);
    const ScratchFile folder("", "unused");
    const std::string tiff = (folder.Folder() / "utm.tif").string();
    WriteGeoTiff(tiff, 20, 20, {500'000.0 - 1000.0, northing + 1000.0, 100.0, 100.0, 32654}, 10, 10);
    const auto layer = Opened(tiff);
    ASSERT_TRUE(layer);
    const CMapPlacement placement{Radians(35.01), Radians(140.99), 10.0};
    const LayerDrawing shown{.layer = layer.get()};
    const QImage image = DrawnLayers({&shown, 1}, placement);
    const ExpectedPixel corner = ExpectedAt(placement, 141.0, 35.0);
    EXPECT_EQ(PixelAt(image, corner.x + 1, corner.y + 1), kRed);
    EXPECT_EQ(PixelAt(image, corner.x - 1, corner.y + 1), kBlack);
    EXPECT_EQ(PixelAt(image, corner.x + 1, corner.y - 1), kBlack);
    // 100 metres across and down.
    EXPECT_EQ(PixelAt(image, corner.x + 9, corner.y + 9), kRed);
    EXPECT_EQ(PixelAt(image, corner.x + 11, corner.y + 5), kBlack);
    EXPECT_EQ(PixelAt(image, corner.x + 5, corner.y + 11), kBlack);
}

// Whether a pixel within one of the position is of the colour.
bool ColouredNear(const QImage& image, ExpectedPixel at, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (PixelAt(image, at.x + dx, at.y + dy) == colour)
                return true;
        }
    }
    return false;
}

TEST(LayerPlacement, VectorPointsAndLinesLandOnTheirPixels)
{
    const std::vector<LonLat> points{{139.70, 35.69}, {139.71, 35.695}, {139.715, 35.685}};
    const std::vector<LonLat> line{{139.702, 35.698}, {139.718, 35.682}};
    const ScratchFile folder("", "unused");
    for (const char* driver : {"GeoJSON", "GPX"}) {
        SCOPED_TRACE(driver);
        const std::string path = (folder.Folder() / (std::string("known.") + driver)).string();
        WriteVectorFile(path, driver, points, line);
        const auto layer = Opened(path);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetKind(), LayerKind::Vector);
        EXPECT_NEAR(layer->GetExtent().west, Radians(139.70), 1e-9);
        EXPECT_NEAR(layer->GetExtent().north, Radians(35.698), 1e-9);
        const LayerDrawing shown{.layer = layer.get()};
        const QImage image = DrawnLayers({&shown, 1}, kNearTokyo);
        const QRgb colour = image.pixel(static_cast<int>(ExpectedAt(kNearTokyo, 139.70, 35.69).x),
                                        static_cast<int>(ExpectedAt(kNearTokyo, 139.70, 35.69).y));
        EXPECT_NE(colour, kWhite);
        EXPECT_NE(colour, kBlack);
        for (const LonLat& point : points)
            EXPECT_TRUE(ColouredNear(image, ExpectedAt(kNearTokyo, point.lon, point.lat), colour));
        // The line's middle, and nothing beside the line away from the marks.
        EXPECT_TRUE(ColouredNear(image, ExpectedAt(kNearTokyo, 139.710, 35.690), colour));
        EXPECT_FALSE(ColouredNear(image, ExpectedAt(kNearTokyo, 139.706, 35.690), colour));
    }
}

TEST(LayerPlacement, AHiddenLayerDrawsNothingAndOpacityLetsTheGroundThrough)
{
    const ScratchFile folder("", "unused");
    const std::string tiff = (folder.Folder() / "degrees.tif").string();
    WriteGeoTiff(tiff, 20, 20, kDegreeGrid, 7, 11);
    const auto layer = Opened(tiff);
    ASSERT_TRUE(layer);
    const ExpectedPixel red = ExpectedAt(kNearTokyo, 139.7075, 35.6885);
    const LayerDrawing hidden{.layer = layer.get(), .visible = false};
    EXPECT_EQ(PixelAt(DrawnLayers({&hidden, 1}, kNearTokyo), red.x, red.y), kWhite);
    const LayerDrawing half{.layer = layer.get(), .opacity = 0.5};
    const QColor blended = QColor(PixelAt(DrawnLayers({&half, 1}, kNearTokyo), red.x, red.y));
    EXPECT_NEAR(blended.red(), 255, 1);
    EXPECT_NEAR(blended.green(), 128, 2);
    EXPECT_NEAR(blended.blue(), 128, 2);
}

} // namespace
