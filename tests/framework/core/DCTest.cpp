#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/CaseName.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/SeededSequence.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ClipCase {
    const char* name;
    double x1, y1, x2, y2;
    std::vector<RecordedLine> expected;
};

// An 800 x 600 surface clips to [-1, 800] x [-1, 600].
const ClipCase kClipCases[] = {
    {"inside", 10, 20, 30, 40, {{10, 20, 30, 40, kBlack}}},
    {"crosses left edge", -100, 50, 100, 50, {{-1, 50, 100, 50, kBlack}}},
    {"crosses right edge", 700, 100, 900, 100, {{700, 100, 800, 100, kBlack}}},
    {"crosses top edge", 50, -50, 50, 50, {{50, -1, 50, 50, kBlack}}},
    {"crosses bottom edge", 50, 500, 50, 700, {{50, 500, 50, 600, kBlack}}},
    {"crossing at a whole number stays whole", -10, 0, 10, 20, {{-1, 9, 10, 20, kBlack}}},
    {"crossing from a half-unit end", 163.5, 356.5, -139, -430, {{163, 356, 26, -1, kBlack}}},
    {"enters and leaves through two edges", -3, -7, 803, 613, {{4, -1, 786, 600, kBlack}}},
    {"truncates toward zero", -0.5, -0.9, 5.9, 5.9, {{0, 0, 5, 5, kBlack}}},
    {"far outside", -1e6, -5, 1e6, -5, {}},
    {"passes by a corner", -100, 50, 50, -100, {}},
    {"huge horizontal", 1e300, 300, -1e300, 300, {{800, 300, -1, 300, kBlack}}},
    {"huge vertical", 100, -1e300, 100, 1e300, {{100, -1, 100, 600, kBlack}}},
    {"one end huge", 10, 10, 1e300, 5e299, {{10, 10, 800, 405, kBlack}}},
    {"near the top of the double range", 400, 300, 1.7e308, 1.5e308, {{400, 300, 740, 600, kBlack}}},
    {"not a number", 10, 10, kNaN, 20, {}},
    {"infinite", 10, 10, kInfinity, 10, {}},
};

void PrintTo(const ClipCase& line, std::ostream* out)
{
    *out << line.name << ": (" << line.x1 << ", " << line.y1 << ")-(" << line.x2 << ", " << line.y2 << ')';
}

class DCClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(DCClipTest, DrawsTheClippedTruncatedLine)
{
    const ClipCase& line = GetParam();
    CRecordingDC dc({800, 600});
    dc.MoveTo(line.x1, line.y1);
    dc.LineTo(line.x2, line.y2);
    EXPECT_EQ(dc.GetLines(), line.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, DCClipTest, testing::ValuesIn(kClipCases), CaseName());

TEST(DCTest, MoveToKeepsTheFractionUntilTheLineIsDrawn)
{
    CRecordingDC dc({4000, 3000});
    dc.MoveTo(2999.9, -0.5);
    dc.LineTo(2999.9, 10.7);
    EXPECT_EQ(dc.GetLines(), (std::vector<RecordedLine>{{2999, 0, 2999, 10, kBlack}}));
}

TEST(DCTest, CurrentPositionStartsAtTheOriginAndFollowsEveryLineDrawnOrNot)
{
    CRecordingDC dc({800, 600});
    dc.LineTo(10, 10);
    dc.LineTo(-50, -50);
    dc.LineTo(-40, -60);
    dc.LineTo(20, 5);
    EXPECT_EQ(dc.GetLines(),
              (std::vector<RecordedLine>{{0, 0, 10, 10, kBlack}, {10, 10, -1, -1, kBlack}, {14, -1, 20, 5, kBlack}}));
}

TEST(DCTest, PositionLeftNotANumberDrawsNothingUntilTheNextMove)
{
    CRecordingDC dc({800, 600});
    dc.LineTo(kNaN, 5);
    dc.LineTo(10, 10);
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    EXPECT_EQ(dc.GetLines(), (std::vector<RecordedLine>{{1, 2, 3, 4, kBlack}}));
}

TEST(DCTest, LinesTakeThePenInForceAndSelectionReturnsThePrevious)
{
    CRecordingDC dc({800, 600});
    CPen red(PS_SOLID, 0, kRed);
    CPen* previous = dc.SelectObject(&red);
    dc.LineTo(5, 5);
    EXPECT_EQ(dc.SelectObject(previous), &red);
    dc.LineTo(6, 6);
    EXPECT_EQ(dc.GetPenSelections(), (std::vector<COLORREF>{kRed, kBlack}));
    EXPECT_EQ(dc.GetLines(), (std::vector<RecordedLine>{{0, 0, 5, 5, kRed}, {5, 5, 6, 6, kBlack}}));
}

// A surface of 32-bit pixels whose thin lines go to a rasterizer, as a painter's
// over an image does, or to DrawLine as pixels of the same rasterizer. The image
// may be smaller or larger than the surface.
class RasterDC : public CDC {
public:
    RasterDC(CSize size, bool direct, CSize image)
        : CDC(size), m_pixels(static_cast<std::size_t>(image.cx) * image.cy, 0xffffffffu),
          m_rasterizer(PixelBuffer{m_pixels.data(), image.cx * 4, image.cx, image.cy})
    {
        m_rasterizer.SetPixelValue(0xff000000u);
        if (direct)
            DrawLinesInto(&m_rasterizer);
    }
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override { m_rasterizer.DrawLine(x1, y1, x2, y2); }

private:
    std::vector<std::uint32_t> m_pixels;
    CLineRasterizer m_rasterizer;
};

// Draws the points one by one and in runs of 97 both into the rasterizer and
// through DrawLine, and expects the same pixels.
void ExpectPolyDrawAsMoveToAndLineTo(CSize size, const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<char>& lineTo, CSize image)
{
    for (const bool direct : {false, true}) {
        RasterDC oneByOne(size, direct, image);
        RasterDC inRuns(size, direct, image);
        for (std::size_t i = 0; i < xs.size(); ++i)
            lineTo[i] ? oneByOne.LineTo(xs[i], ys[i]) : oneByOne.MoveTo(xs[i], ys[i]);
        for (std::size_t start = 0; start < xs.size(); start += 97) {
            const int count = static_cast<int>(std::min<std::size_t>(97, xs.size() - start));
            bool flags[97];
            for (int i = 0; i < count; ++i)
                flags[i] = lineTo[start + i] != 0;
            inRuns.PolyDraw(&xs[start], &ys[start], flags, count);
        }
        EXPECT_EQ(inRuns.Pixels(), oneByOne.Pixels())
            << (direct ? "into the rasterizer" : "through DrawLine") << " on " << image.cx << 'x' << image.cy;
        // Enough lines to compare, and room left for a wrong one to show.
        const auto inked = std::count(oneByOne.Pixels().begin(), oneByOne.Pixels().end(), 0xff000000u);
        EXPECT_GT(inked, image.cx * image.cy / 16);
        EXPECT_LT(inked, image.cx * image.cy * 7 / 8);
    }
}

TEST(DCTest, PolyDrawVisitsThePointsAsMoveToAndLineToDo)
{
    // A walk of short steps on, beside and off the surface, now and then to a
    // point far off it or not a number, in runs that start with a line from
    // where the run before left the position.
    SeededSequence random(7);
    const auto step = [&random] { return -6.0 + 12.0 * random.Fraction(); };
    std::vector<double> xs, ys;
    std::vector<char> lineTo;
    double x = 50.0, y = 40.0;
    for (int i = 0; i < 3000; ++i) {
        x = std::clamp(x + step(), -30.0, 130.0);
        y = std::clamp(y + step(), -24.0, 104.0);
        const int kind = static_cast<int>(random.Below(150));
        xs.push_back(kind == 0 ? kNaN : kind == 1 ? -1e300 : kind == 2 ? -1.0 : x);
        ys.push_back(kind == 3 ? kInfinity : kind == 4 ? 100.0 : kind == 5 ? 99.9 : y);
        lineTo.push_back(random.Below(6) != 0);
    }
    ExpectPolyDrawAsMoveToAndLineTo({100, 80}, xs, ys, lineTo, {100, 80});
}

TEST(DCTest, PolyDrawNearTheEdgesOfTheImageAndTheSurface)
{
    // Short lines, as on a map, mostly within the 400 x 300 image. Now and
    // then a point, inside a run or at its end, lies at or just past an edge of
    // the image or of the surface around it, or is not a number, and the next
    // run starts from there.
    SeededSequence random(11);
    const auto step = [&random] { return -4.0 + 8.0 * random.Fraction(); };
    const double edgesX[] = {-1.0, -0.999999, -1.000001, 399.999999, 400.0, 400.5, kNaN};
    const double edgesY[] = {-1.0, -0.999999, -1.000001, 299.999999, 300.0, 300.5, kNaN};
    std::vector<double> xs, ys;
    std::vector<char> lineTo;
    double x = 200.0, y = 150.0;
    int edge = 0;
    for (int i = 0; i < 6000; ++i) {
        x = std::clamp(x + step(), -0.9, 399.9);
        y = std::clamp(y + step(), -0.9, 299.9);
        const bool atEdge = i % 150 == 149 || i % 291 == 290;
        if (atEdge)
            edge = (edge + 1) % 14;
        xs.push_back(atEdge && edge < 7 ? edgesX[edge] : x);
        ys.push_back(atEdge && edge >= 7 ? edgesY[edge - 7] : y);
        lineTo.push_back(random.Below(8) != 0);
    }
    // An image as large as the surface, and images narrower or lower than it,
    // as a painter's may be, where the lines on the surface but beyond the
    // image must leave the memory after it untouched.
    for (const CSize image : {CSize{400, 300}, CSize{250, 300}, CSize{400, 170}})
        ExpectPolyDrawAsMoveToAndLineTo({400, 300}, xs, ys, lineTo, image);
}

} // namespace
