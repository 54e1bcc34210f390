#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/qt/PainterDC.h"
#include "map/MapDrawing.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tests/support/ClickPositions.h"
#include "tests/support/PixelPaths.h"
#include "tests/support/PlainDrawing.h"
#include "tests/support/SceneryGenerator.h"
#include "tests/support/ScratchFile.h"

namespace {

// Drawings where batching, skipping and leaving out are easiest to get wrong:
// a path that starts with a draw vertex and so draws from where the object
// before it ended, dots (a move and a draw to the same pixel), runs of short
// lines within one pixel, a path without a position, and a huge one.
constexpr const char* kHardObjects = R"(RefPoint N35d30m0s E139d40m0s 0 1.0
DrawTo 5000 0 5000
MoveTo 10 0 10
DrawTo 10 0 10
DrawTo 10 0 10
DrawTo 11 0 10
DrawTo 11 0 10
MoveTo 900 0 -900
DrawTo 901 0 -900
DrawTo 900 0 -900
RefPoint N35d31m0s E139d41m0s 0 1.0
DrawTo 0 0 0
DrawTo 1 0 1
RefPoint N0d0m1e400s E139d40m0s 0 1.0
DotLine -100 0 0 100 0 0
RefPoint N35d31m0s E139d41m0s 0 1e300
DotLine -1 0 0 1 0 0
RefPoint N35d32m0s E139d42m0s 0 1.0
DrawTo 40000 0 -30000
)";

QImage Paint(CSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// The same pixels whether the fast drawing goes in one part or, from its
// smallest documents on, in two at once.
class PaintEquivalence : public testing::TestWithParam<std::int64_t> {
protected:
    static void SetUpTestSuite()
    {
        s_file = new ScratchFile("");
        std::FILE* out = std::fopen(s_file->Path().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        GenerateScenery(out, 600'000, 5);
        std::fputs(kHardObjects, out);
        std::fclose(out);
        s_doc = new CDaltrixDoc;
        ASSERT_TRUE(s_doc->OnOpenDocument(s_file->Path()));
        for (const GeoPosition& click : ClickPositions(*s_doc, 4, 5))
            s_doc->SelectNearest(click.lat, click.lon);
        ASSERT_NE(s_doc->GetSelected(), nullptr);
    }
    static void TearDownTestSuite()
    {
        delete s_doc;
        delete s_file;
    }

    // The plain drawing and the fast one of the same view.
    void ExpectSamePixels(CSize size, const CMapPlacement& placement) const
    {
        MapDrawing drawing = DrawingOf(*s_doc, placement);
        drawing.twoParts = true;
        drawing.twoPartVertices = GetParam();
        const QImage plain = Paint(size, [&](QPainter& painter) {
            CPlainPainterDC dc(painter, size);
            PlainDraw(*s_doc, dc, placement);
        });
        const QImage fast = Paint(size, [&](QPainter& painter) {
            CPainterDC dc(painter, size);
            DrawMap(dc, drawing);
        });
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y))
                    << "pixel " << x << ',' << y << " of " << size.cx << 'x' << size.cy << " at "
                    << placement.m_metresPerPixel << " m per pixel";
        s_inked += static_cast<long>(size.cx) * size.cy - Count(fast, Qt::white);
    }

    static long Count(const QImage& image, QColor colour)
    {
        long count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    }

    static inline ScratchFile* s_file = nullptr;
    static inline CDaltrixDoc* s_doc = nullptr;
    static inline long s_inked = 0;
};

TEST_P(PaintEquivalence, TheWholeExtentOnSurfacesOfEverySize)
{
    for (const CSize size : {CSize{1920, 1080}, CSize{640, 480}, CSize{7, 3}, CSize{1, 1}})
        ExpectSamePixels(size, WholeExtent(*s_doc, size));
}

TEST_P(PaintEquivalence, ZoomedInAndOut)
{
    const CSize size{800, 600};
    for (const double metresPerPixel : {0.5, 2.0, 10.0, 250.0, 5000.0})
        ExpectSamePixels(size, CentredAt(*s_doc, size, metresPerPixel));
}

TEST_P(PaintEquivalence, AtClickedPlaces)
{
    // Views whose corner lies on or beside a drawing, where edges cut many lines.
    const CSize size{300, 200};
    const double scales[] = {0.25, 1.0, 3.0, 40.0};
    int i = 0;
    for (const GeoPosition& place : ClickPositions(*s_doc, 40, 9))
        ExpectSamePixels(size, {place.lat, place.lon, scales[i++ % 4]});
    const CSceneryObject& hard = *s_doc->GetObjects()[s_doc->GetObjects().size() - 5];
    for (int v = 0; v < hard.GetVertexCount(); ++v) {
        double lat, lon;
        OffsetToGeo(hard.GetPath()[v].lat, hard.GetPath()[v].lon, 3.0, -3.0, lat, lon);
        ExpectSamePixels(size, {lat, lon, 1.0});
        ExpectSamePixels(size, {lat, lon, 0.1});
    }
    EXPECT_GT(s_inked, 1000) << "the views show something to compare";
}

INSTANTIATE_TEST_SUITE_P(Parts, PaintEquivalence,
                         testing::Values(std::numeric_limits<std::int64_t>::max(), std::int64_t{1}),
                         [](const testing::TestParamInfo<std::int64_t>& info) {
                             return info.param == 1 ? "InTwoParts" : "InOnePart";
                         });

// Where the later part of a drawing in two starts, what the earlier part leaves
// must carry over: the position a path starting with a draw vertex draws from,
// and which pixels are set in which colour.
struct SplitCase {
    const char* name;
    std::vector<std::vector<PixelVertex>> objects;
    int selected; // the index of the red object, or -1
    std::size_t laterStart;
};

const double kNoPosition = std::nan("");

const SplitCase kSplitCases[] = {
    {"EarlierPartEndsOffTheSurface",
     {{{5.5, 5.5, 0}, {30.5, 20.5, 1}, {500.5, -300.5, 1}}, {{40.5, 30.5, 1}, {10.5, 30.5, 1}, {0.5, 0.5, 1}}},
     -1,
     1},
    {"EarlierPartEndsWithoutAPosition",
     {{{5.5, 5.5, 0}, {30.5, 20.5, 1}, {kNoPosition, kNoPosition, 1}},
      {{40.5, 30.5, 1}, {10.5, 3.5, 1}, {50.5, 3.5, 1}}},
     -1,
     1},
    {"EarlierPartEndsWithAnObjectLeftOutWhole",
     {{{5.5, 5.5, 0}, {20.5, 5.5, 1}},
      {{-500.5, -400.5, 0}, {-300.5, -400.5, 1}, {-100.5, -200.5, 1}},
      {{30.5, 30.5, 1}, {50.5, 10.5, 1}, {55.5, 30.5, 1}, {20.5, 25.5, 1}, {3.5, 33.5, 1}}},
     -1,
     2},
    {"LaterPartStartsWithAnObjectLeftOutWhole",
     {{{5.5, 5.5, 0}, {20.5, 5.5, 1}, {55.5, 30.5, 1}, {20.5, 25.5, 1}, {3.5, 33.5, 1}},
      {{-500.5, -400.5, 0}, {-300.5, -400.5, 1}, {-100.5, -200.5, 1}},
      {{30.5, 30.5, 1}, {50.5, 10.5, 1}}},
     -1,
     1},
    {"AnObjectWithoutVerticesAtTheSplit",
     {{{5.5, 5.5, 0}, {30.5, 20.5, 1}, {45.5, 2.5, 1}},
      {},
      {{40.5, 30.5, 1}, {10.5, 30.5, 0}, {2.5, 12.5, 1}, {8.5, 1.5, 1}}},
     -1,
     2},
    {"SelectedObjectEndsTheEarlierPartUnderLaterBlackLines",
     {{{2.5, 10.5, 0}, {58.5, 10.5, 1}},
      {{30.5, 2.5, 0}, {30.5, 35.5, 1}, {50.5, 35.5, 1}},
      {{10.5, 2.5, 0}, {50.5, 30.5, 1}, {40.5, 36.5, 1}, {40.5, 0.5, 1}, {20.5, 20.5, 1}}},
     1,
     2},
    {"SelectedObjectStartsTheLaterPartOverEarlierBlackLines",
     {{{2.5, 10.5, 0}, {58.5, 10.5, 1}, {40.5, 36.5, 1}, {40.5, 0.5, 1}, {20.5, 20.5, 1}},
      {{30.5, 2.5, 0}, {30.5, 35.5, 1}, {50.5, 35.5, 1}},
      {{10.5, 2.5, 0}, {50.5, 30.5, 1}}},
     1,
     1},
    {"ADotAfterALineAtTheSplit",
     {{{5.5, 5.5, 0}, {12.5, 10.5, 1}, {20.5, 15.5, 1}}, {{20.7, 15.2, 1}, {40.5, 15.5, 0}}},
     1,
     1},
    {"ADotOfItsOwnAfterALineAtTheSplit",
     {{{5.5, 5.5, 0}, {12.5, 10.5, 1}, {20.5, 15.5, 1}}, {{20.5, 15.5, 0}, {20.5, 15.5, 1}}},
     1,
     1},
};

void PrintTo(const SplitCase& splitCase, std::ostream* out)
{
    *out << splitCase.name;
}

class SplitDrawing : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitDrawing, GivesThePixelsOfThePlainDrawing)
{
    CSceneryContents contents;
    for (const auto& vertices : GetParam().objects)
        AddPixelPath(contents, vertices);
    CDaltrixDoc doc;
    doc.SetContents(std::move(contents));
    if (GetParam().selected >= 0)
        doc.SelectLine(GetParam().selected + 1);
    const CMapPlacement placement{0.0, 0.0, 1000.0};
    MapDrawing drawing = DrawingOf(doc, placement);
    drawing.twoParts = true;
    drawing.twoPartVertices = 1;
    ASSERT_EQ(LaterPartStart(drawing), GetParam().laterStart);
    // Odd sizes, where laying the later part over goes a pixel at a time at the
    // end of each row, and a size where most lines are cut at the edges.
    for (const CSize size : {CSize{61, 37}, CSize{64, 40}, CSize{13, 9}}) {
        const QImage plain = Paint(size, [&](QPainter& painter) {
            CPlainPainterDC dc(painter, size);
            PlainDraw(doc, dc, placement);
        });
        const QImage inTwoParts = Paint(size, [&](QPainter& painter) {
            CPainterDC dc(painter, size);
            DrawMap(dc, drawing);
        });
        EXPECT_EQ(inTwoParts, plain) << size.cx << 'x' << size.cy;
        EXPECT_NE(inTwoParts, Paint(size, [](QPainter&) {})) << "something is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitDrawing, testing::ValuesIn(kSplitCases),
                         [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

} // namespace
