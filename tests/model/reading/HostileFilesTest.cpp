// Files no scenery tool would write: whatever they hold, the reader reads them
// to the end in bounded pieces, and what it made draws and selects safely.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/MapDrawing.h"
#include "map/MapPlacement.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tests/support/CaseName.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/RecordingSelectionObserver.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/SeededSequence.h"
#include "tests/support/SplitReading.h"

namespace {

constexpr double kFinestScale = CMapPlacement::kFinestMetresPerPixel;
constexpr const char* kRef = "RefPoint N1d0m0s E1d0m0s 0 1\n";

struct HostileFile {
    const char* name;
    std::string bytes;
    int linesRead;
    std::vector<int> vertexCounts; // one entry per object
};

std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Deterministic noise of every byte value but the line feed and 0x1A, so that it
// is one line of pieces that the reader reads to its end.
std::string NoiseWithoutLineEnds(std::size_t size)
{
    SeededSequence random(20261215);
    std::string noise;
    while (noise.size() < size) {
        const char c = static_cast<char>(random.Below(256));
        if (c != '\n' && c != '\x1a')
            noise += c;
    }
    return noise;
}

// A line of n characters and its line feed take ceil((n + 1) / 255) reads.
const std::vector<HostileFile> kHostileFiles = {
    {"Empty", "", 0, {}},
    {"Line10000", std::string(kRef) + "MoveTo 1 0 1\n" + std::string(10000, 'x') + "\nDrawTo 2 0 2\n", 43, {2}},
    {"Line1000000", std::string(kRef) + "MoveTo 1 0 1\n" + std::string(1000000, 'x') + "\nDrawTo 2 0 2\n", 3925, {2}},
    // In a point block every piece of the long line is a point of its own.
    {"Line1000000InAPointBlock",
     std::string(kRef) + "Points 0\n" + std::string(1000000, 'x') + "\n/\nMoveToPt 3921\n",
     3926,
     {1}},
    // 200,001 characters in reads of 1023; every token is an index, the list
    // ends at the DrawTo line, and the outline is closed.
    {"IndexLine100000Tokens",
     std::string(kRef) + "Points 0\n0 0 0\n/\n3DPoly\n" + Repeat("0 ", 100000) + "\nDrawTo 1 0 1\n",
     202,
     {100001}},
    {"BinaryNoise", NoiseWithoutLineEnds(1 << 20), 4113, {}},
    {"NulBytesOnly", std::string(1000, '\0'), 4, {}},
    {"NulInsideTheCommandWord", std::string("Ref\0Point N1d0m0s E1d0m0s 0 1\nMoveTo 1 0 1\n", 43), 2, {}},
    {"ControlZInsideARefPointLine",
     "RefPoint N1d0m0s E1\x1a"
     "d0m0s 0 1\nMoveTo 1 0 1\n",
     1,
     {0}},
    // Carriage returns alone do not end lines: this is one line.
    {"NoLineFeedAtAll", "RefPoint N1d0m0s E1d0m0s 0 1\rMoveTo 1 0 1\rDrawTo 2 0 2\r", 1, {0}},
    {"HugeNumbers",
     std::string(kRef)
         + "MoveTo 99999999999999999999 0 -99999999999999999999\nDrawTo 1e999 -1e999 1e999\n"
           "Building 0 0 0 0 99999999999 -99999999999\nRefPoint N99999999999d0m0s E-99999999999d0m1e999s 0 1e308\n"
           "MoveTo 2147483647 0 -2147483648\n",
     6,
     {7, 1}},
    // An infinite scale times a zero offset, an infinite rotation, an infinite
    // reference latitude: every position they give is NaN or infinite.
    {"NonFiniteScaleRotationAndReference",
     "RefPoint N1d0m0s E1d0m0s 0 1e999\nMoveTo 1 0 1\nMoveTo 0 0 0\n"
     "RefPoint N1d0m0s E1d0m0s 0 -1e999\nDrawTo 1 0 1\n"
     "RefPoint N1d0m0s E1d0m0s 0 1\nRotatedCall 0 0 1e999\nDrawTo 1 0 1\n"
     "RefPoint N0d0m1e999s E0d0m0s 0 1\nDrawTo 1 0 1\nDrawTo 2 0 2\n",
     11,
     {2, 1, 1, 2}},
    // Only the indices inside a point table add vertices, however far outside
    // the int range their base and tokens lie.
    {"PointIndicesNearTheIntLimits",
     std::string(kRef)
         + "Points 2147483647\n1 0 1\n2 0 2\n/\nMoveToPt 2147483647\nDrawToPt 99999999999\n"
           "DrawToPt -2147483648\nDrawToPt 2147483646\n3DPoly\n2147483647 2147483648 /\n"
         + kRef
         + "Points -2147483648\n1 0 1\n/\nMoveToPt -2147483648\nDrawToPt -99999999999\nDrawToPt 2147483647\n"
           "DrawToPt -2147483647\n",
     19,
     {5, 2}},
};

const std::string& BytesOf(std::string_view name)
{
    for (const HostileFile& file : kHostileFiles)
        if (file.name == name)
            return file.bytes;
    throw std::out_of_range(std::string(name));
}

// Draws the document as the view and the printer may, far from and close to
// its drawings, and checks that every line reached the surface clipped to it.
void ExpectDrawsInsideTheSurface(const CDaltrixDoc& doc)
{
    double originLat, originLon;
    doc.GetOrigin(originLat, originLon);
    const CMapPlacement placements[] = {
        {originLat, originLon, 1000.0}, {originLat, originLon, kFinestScale},
        {0.0174, 0.0174, kFinestScale}, {-1e6, 1e6, kFinestScale},
        {1.5, -3.0, 4096000.0},
    };
    for (const auto& placement : placements) {
        for (const CSize size : {CSize{800, 600}, CSize{4800, 6600}}) {
            CRecordingDC dc(size);
            DrawMap(dc, DrawingOf(doc, placement));
            for (const RecordedLine& line : dc.GetLines()) {
                ASSERT_TRUE(line.x1 >= -1 && line.x1 <= size.cx && line.x2 >= -1 && line.x2 <= size.cx);
                ASSERT_TRUE(line.y1 >= -1 && line.y1 <= size.cy && line.y2 >= -1 && line.y2 <= size.cy);
            }
        }
    }
}

void PrintTo(const HostileFile& file, std::ostream* out)
{
    *out << file.name << ": " << file.bytes.size() << " bytes, " << file.linesRead << " lines read, "
         << file.vertexCounts.size() << " objects";
}

class HostileFiles : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileFiles, ReadToTheEndIntoBoundedObjects)
{
    const HostileFile& hostile = GetParam();
    const ScratchFile file(hostile.bytes);
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    EXPECT_EQ(doc.GetLinesRead(), hostile.linesRead);
    ASSERT_EQ(doc.GetObjects().size(), hostile.vertexCounts.size());
    for (std::size_t i = 0; i < hostile.vertexCounts.size(); ++i)
        EXPECT_EQ(doc.GetObjects()[i]->GetVertexCount(), hostile.vertexCounts[i]) << "object " << i;

    ExpectDrawsInsideTheSurface(doc);
    RecordingSelectionObserver observer;
    doc.SetSelectionObserver(&observer);
    doc.SelectNearest(0.0174, 0.0174);
    EXPECT_EQ(observer.lines.size(), doc.GetObjects().empty() ? 0u : 1u);
}

TEST_P(HostileFiles, ReadInPartsAsAtOnce)
{
    const HostileFile& hostile = GetParam();
    const ScratchFile file(hostile.bytes);
    for (const std::vector<std::uint64_t>& splits : SplitsToTry(hostile.bytes, 4)) {
        SCOPED_TRACE("split at " + testing::PrintToString(splits));
        CSceneryContents contents;
        ReadSplitAt(file.Path(), splits, contents);
        EXPECT_EQ(contents.GetLinesRead(), hostile.linesRead);
        ASSERT_EQ(contents.GetObjects().size(), hostile.vertexCounts.size());
        for (std::size_t i = 0; i < hostile.vertexCounts.size(); ++i)
            EXPECT_EQ(contents.GetObjects()[i]->GetVertexCount(), hostile.vertexCounts[i]) << "object " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, HostileFiles, testing::ValuesIn(kHostileFiles), CaseName());

class HostileValues : public testing::Test {
protected:
    void Read(const std::string& text)
    {
        const ScratchFile file(text);
        ASSERT_TRUE(m_doc.OnOpenDocument(file.Path()));
    }
    const PathVertex& Vertex(std::size_t object, int i) { return m_doc.GetObjects().at(object)->GetPath()[i]; }

    CDaltrixDoc m_doc;
};

TEST_F(HostileValues, OverlongNumbersSaturateOrOverflowToInfinity)
{
    Read(BytesOf("HugeNumbers"));
    CSceneryObject expected;
    expected.SetReference("N1d0m0s", "E1d0m0s");
    expected.SetScale(1.0);
    expected.MoveTo(INT_MAX, INT_MIN, 0.0);
    EXPECT_EQ(Vertex(0, 0).lat, expected.GetPath()[0].lat);
    EXPECT_EQ(Vertex(0, 0).lon, expected.GetPath()[0].lon);
    // Offsets of DrawTo are integers, so 1e999 reads as 1 and -1e999 as -1.
    expected.DrawTo(1.0, 1.0, -1.0);
    EXPECT_EQ(Vertex(0, 1).lat, expected.GetPath()[1].lat);
    EXPECT_EQ(Vertex(0, 1).alt, -1.0);
    // Building sizes saturate before they are halved.
    expected.MoveTo(-(INT_MAX / 2), -(INT_MIN / 2), 0.0);
    EXPECT_EQ(Vertex(0, 2).lon, expected.GetPath()[2].lon);
    EXPECT_EQ(Vertex(0, 2).lat, expected.GetPath()[2].lat);

    const CSceneryObject& second = *m_doc.GetObjects().at(1);
    EXPECT_EQ(second.GetRefLat(), DmsToRadians("N2147483647d0m0s"));
    EXPECT_EQ(second.GetRefLon(), INFINITY); // the seconds outweigh any degrees
    EXPECT_EQ(second.GetScale(), 1e308);
}

TEST_F(HostileValues, NonFiniteFactorsGiveNonFinitePositionsThatNeitherDrawNorSelect)
{
    Read(BytesOf("NonFiniteScaleRotationAndReference"));
    EXPECT_EQ(Vertex(0, 0).lat, INFINITY);
    EXPECT_EQ(Vertex(0, 0).lon, INFINITY);
    EXPECT_TRUE(std::isnan(Vertex(0, 1).lat)); // infinity times a zero offset
    EXPECT_EQ(Vertex(1, 0).lat, -INFINITY);
    EXPECT_TRUE(std::isnan(Vertex(2, 0).lat)); // the cosine of an infinite rotation
    EXPECT_TRUE(std::isnan(Vertex(2, 0).lon));
    EXPECT_EQ(m_doc.GetObjects().at(3)->GetRefLat(), INFINITY);
    EXPECT_TRUE(std::isnan(Vertex(3, 1).lon)); // the cosine of an infinite latitude

    for (const double metresPerPixel : {1000.0, kFinestScale}) {
        CRecordingDC dc({800, 600});
        DrawMap(dc, DrawingOf(m_doc, {DmsToRadians("N1d0m0s"), DmsToRadians("E1d0m0s"), metresPerPixel}));
        EXPECT_TRUE(dc.GetLines().empty());
    }
    RecordingSelectionObserver observer;
    m_doc.SetSelectionObserver(&observer);
    m_doc.SelectNearest(DmsToRadians("N1d0m0s"), DmsToRadians("E1d0m0s"));
    EXPECT_EQ(m_doc.GetSelected(), nullptr);
    EXPECT_EQ(observer.lines, std::vector<int>{-1});
}

TEST_F(HostileValues, CoordinatesBeyondTheIntRangeAtTheFinestScaleAreClipped)
{
    // 2,147,483,647 metres east is 3.5e10 pixels at the finest scale.
    Read("RefPoint N0d0m0s E0d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 2147483647 0 0\nDrawTo 2147483647 0 -2147483648\n"
         "RefPoint N0d0m0s E0d0m0s 0 1e300\nMoveTo 0 0 0\nDrawTo 0 0 -1\n");
    CRecordingDC dc({800, 600});
    DrawMap(dc, DrawingOf(m_doc, {0.0, 0.0, kFinestScale}));
    const std::vector<RecordedLine> expected = {{0, 0, 800, 0, RGB(0, 0, 0)}, {0, 0, 0, 600, RGB(0, 0, 0)}};
    EXPECT_EQ(dc.GetLines(), expected);

    CRecordingDC far({800, 600});
    DrawMap(far, DrawingOf(m_doc, {-1e6, 1e6, kFinestScale}));
    EXPECT_TRUE(far.GetLines().empty());
}

class Unopenable : public testing::Test {
protected:
    void SetUp() override
    {
        const ScratchFile earlier(std::string(kRef) + "MoveTo 1 0 1\n");
        ASSERT_TRUE(m_doc.OnOpenDocument(earlier.Path()));
        ASSERT_EQ(m_doc.GetObjects().size(), 1u);
    }
    void ExpectFailedAndEmpty(const std::string& path, std::errc reason)
    {
        EXPECT_FALSE(m_doc.OnOpenDocument(path));
        EXPECT_EQ(m_doc.GetOpenError(), reason);
        EXPECT_TRUE(m_doc.GetObjects().empty());
    }

    CDaltrixDoc m_doc;
};

TEST_F(Unopenable, AFileRemovedBetweenChoosingAndOpening)
{
    std::string chosen;
    {
        const ScratchFile file(std::string(kRef) + "MoveTo 1 0 1\n");
        chosen = file.Path();
    }
    ExpectFailedAndEmpty(chosen, std::errc::no_such_file_or_directory);
}

TEST_F(Unopenable, AFileWithoutReadPermission)
{
    const ScratchFile file(std::string(kRef) + "MoveTo 1 0 1\n");
    ASSERT_EQ(::chmod(file.Path().c_str(), 0), 0);
    if (::geteuid() != 0) {
        ExpectFailedAndEmpty(file.Path(), std::errc::permission_denied);
        return;
    }
    // Permission bits do not stop root, so the open is tried by a child that has
    // given up root for the unprivileged user "nobody".
    ASSERT_EQ(::chmod(file.Folder().c_str(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const bool opened = m_doc.OnOpenDocument(file.Path());
        const bool denied = m_doc.GetOpenError() == std::errc::permission_denied;
        ::_exit(!opened && denied && m_doc.GetObjects().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the open did not fail as denied; 2: could not drop root";
}

} // namespace
