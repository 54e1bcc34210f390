// daltrix-render --layer: reference layers under the map in every picture
// format, and a layer that cannot be drawn refused with no picture written.

#include <QFile>
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/layers/LayerPixels.h"
#include "tests/render/ToolRun.h"
#include "tests/support/LayerFiles.h"
#include "tests/support/ScratchFile.h"

namespace {

const QString kWorkedExample = QStringLiteral(DALTRIX_TEST_DATA "/worked-example.txt");
// The view's top-left pixel at the raster's top-left corner, 10 metres a pixel.
const QStringList kView{"--origin", "N35d42m0s,E139d42m0s", "--scale", "10", "--size", "300x300"};
// The same view as kView in numbers, so the two must change together: 42 minutes are 0.7 of a
// degree, which makes N35d42m0s 35.7 and E139d42m0s 139.7.
const CMapPlacement kPlacement{Radians(35.7), Radians(139.7), 10.0};

QString Name(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(DaltrixRenderLayer, DrawsTheLayerUnderTheMapWhereTheProjectionPutsIt)
{
    const ScratchFile folder("", "unused");
    const auto tiff = folder.Folder() / "degrees.tif";
    // Cells of 0.001 degrees, 20 each way, with the red one in column 7 and row 11, counted from
    // zero.
    WriteGeoTiff(tiff.string(), 20, 20, {139.700, 35.700, 0.001, 0.001, 4326}, 7, 11);
    const auto png = folder.Folder() / "map.png";
    const ToolRun run = RunTool(kView + QStringList{"--layer", Name(tiff), "-o", Name(png), kWorkedExample});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    QFile file(Name(png));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // RGB32 pixels are opaque, so they compare equal to qRgb values, whose alpha is 255.
    const QImage image = QImage::fromData(file.readAll(), "PNG").convertToFormat(QImage::Format_RGB32);
    // Column 7 begins at 139.700 + 0.007 = 139.707 and row 11 at 35.700 - 0.011 = 35.689, as rows
    // run south. The opposite corner lies one cell further east and south.
    const ExpectedPixel topLeft = ExpectedAt(kPlacement, 139.707, 35.689);
    const ExpectedPixel bottomRight = ExpectedAt(kPlacement, 139.708, 35.688);
    // Testing one pixel to either side of the edges leaves rounding at the edge itself free, while
    // a shift of a few pixels in any direction fails.
    EXPECT_EQ(PixelAt(image, topLeft.x + 1, topLeft.y + 1), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(image, bottomRight.x - 1, bottomRight.y - 1), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(image, topLeft.x - 1, topLeft.y + 1), qRgb(0, 0, 0));
    EXPECT_EQ(PixelAt(image, bottomRight.x + 1, bottomRight.y - 1), qRgb(0, 0, 0));

    // The same drawing in the other formats: the SVG holds the raster as an
    // image, and the JSON dump is the scenery's alone.
    const auto svg = folder.Folder() / "map.svg";
    EXPECT_EQ(RunTool(kView + QStringList{"--layer", Name(tiff), "-o", Name(svg), kWorkedExample}).status, 0);
    QFile svgFile(Name(svg));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("<image x=\"0\" y=\"0\" width=\"300\" height=\"300\""));
    const auto pdf = folder.Folder() / "map.pdf";
    EXPECT_EQ(RunTool(kView + QStringList{"--layer", Name(tiff), "-o", Name(pdf), kWorkedExample}).status, 0);
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    // Neither run names a file or a format, so both dumps come on the standard output and must
    // match byte for byte.
    EXPECT_EQ(RunTool(kView + QStringList{"--layer", Name(tiff), kWorkedExample}).out,
              RunTool(kView + QStringList{kWorkedExample}).out);
}

TEST(DaltrixRenderLayer, ALayerThatCannotBeDrawnLeavesNoPicture)
{
    // Here the scratch file is itself a case: plain text given as a layer.
    const ScratchFile folder("not a map\n", "notes.txt");
    const auto whole = folder.Folder() / "whole.tif";
    WriteGeoTiff(whole.string(), 512, 512, {139.700, 35.700, 0.0001, 0.0001, 4326}, 7, 11);
    const auto cut = folder.Folder() / "cut.tif";
    std::filesystem::copy_file(whole, cut);
    // The multiplication comes first because 9 / 10 alone is 0 in integers; a file of 1000 bytes
    // is cut to 900.
    std::filesystem::resize_file(cut, std::filesystem::file_size(whole) * 9 / 10);
    const struct {
        std::filesystem::path layer;
        // A part of the message that must appear, not the whole of it.
        const char* reason;
    } cases[] = {
        {folder.Path(), "not recognized as a supported file format"},
        {folder.Folder() / "missing.gpx", "No such file or directory"},
        {cut, "cut.tif: TIFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        // Each case names the same picture, so one left by an earlier case would fail the later
        // ones too.
        const auto png = folder.Folder() / "map.png";
        const ToolRun run = RunTool(kView + QStringList{"--layer", Name(c.layer), "-o", Name(png), kWorkedExample});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith("daltrix-render: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
        // A single line feed means the reason is told once, on one line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_FALSE(std::filesystem::exists(png));
        // Nor on the standard output.
        EXPECT_TRUE(
            RunTool(kView + QStringList{"--layer", Name(c.layer), "--format", "png", kWorkedExample}).out.isEmpty());
    }
}

} // namespace
