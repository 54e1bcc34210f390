// A file read in parts at once gives bit for bit what one read gives: a part
// is taken only when the read before it stopped at its split in the state one
// read is in at a RefPoint line between objects.
#include "model/reading/ReadInParts.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "model/reading/ReadProgress.h"
#include "model/reading/SceneryReader.h"
#include "model/scenery/SceneryContents.h"
#include "tests/support/CaseName.h"
#include "tests/support/ReadingDifference.h"
#include "tests/support/SceneryContentsFixture.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/SplitReading.h"

namespace {

// The two references differ in latitude, longitude and scale, so a drawing line put under the
// wrong one gets other positions and cannot pass as equal.
constexpr const char* kFirstRef = "RefPoint N1d0m0s E1d0m0s 0 1\n";
constexpr const char* kSecondRef = "RefPoint N2d0m0s E2d0m0s 0 2\n";

// The split lies where first ends, whatever stands there, so a case can put it at places that are
// no RefPoint line, such as inside a long line or between a carriage return and its line feed.
struct SplitCase {
    const char* name;
    std::string first; // the bytes before the split
    std::string rest;
    // True when the separate read of rest is joined on; false when the read of first has to go on
    // over the split itself. The contents have to come out the same either way.
    bool taken;
};

std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Two spellings here must stay. The literal is broken after \x1a because the D of DrawTo is a hex
// digit and would be drawn into the escape. The text with a NUL passes its length, 14 (8
// characters, the NUL, 4 more and the line feed), as a string built from the bare pointer would
// end at the NUL.
const std::vector<SplitCase> kSplitCases = {
    {"BetweenObjects", std::string(kFirstRef) + "MoveTo 1 0 1\nDrawTo 2 0 2\n",
     std::string(kSecondRef) + "DrawTo 3 0 3\n", true},
    // The RefPoint line is a point of the block, which goes on past the split.
    {"InsideAPointBlock", std::string(kFirstRef) + "Points 0\n1 0 1\n",
     std::string(kSecondRef) + "2 0 2\n/\nMoveToPt 0\nDrawToPt 1\nDrawToPt 2\n", false},
    // The RefPoint line ends the index list and is no command.
    {"InsideAnIndexBlock", std::string(kFirstRef) + "Points 0\n1 0 1\n2 0 2\n/\n3DPoly\n0 1\n",
     std::string(kSecondRef) + "DrawTo 1 0 1\n", false},
    {"IndexBlockEndedBeforeTheSplit", std::string(kFirstRef) + "Points 0\n1 0 1\n2 0 2\n/\n3DPoly\n0 1 /\n",
     std::string(kSecondRef) + "DrawTo 1 0 1\n", true},
    {"AfterAControlZ", std::string(kFirstRef) + "DrawTo 1 0 1\n\x1a" + "DrawTo 9 0 9\n",
     std::string(kSecondRef) + "DrawTo 2 0 2\n", false},
    {"ControlZInTheRest", std::string(kFirstRef) + "DrawTo 1 0 1\n",
     std::string(kSecondRef) + "DrawTo 2 0 2\n\x1a" + "DrawTo 3 0 3\n", true},
    {"InsideALongLine", std::string(kFirstRef) + "MoveTo 1 0 1\n" + std::string(300, 'x'),
     std::string(300, 'x') + "\n" + kSecondRef + "DrawTo 2 0 2\n", false},
    {"AfterACommandLineReadInPieces", std::string(kFirstRef) + "DrawTo 1 0 1 " + std::string(600, 'x') + "\n",
     std::string(kSecondRef) + "DrawTo 2 0 2\n", true},
    {"AfterAnIndexLineReadInPieces",
     std::string(kFirstRef) + "Points 0\n1 0 1\n/\n3DPoly\n" + Repeat("0 ", 1500) + "\n/\n",
     std::string(kSecondRef) + "DrawTo 2 0 2\n", true},
    {"RefPointLineReadInPieces", std::string(kFirstRef) + "DrawTo 1 0 1\n",
     "RefPoint N2d0m0s E2d0m0s 0 2" + std::string(700, ' ') + "\nDrawTo 2 0 2\n", true},
    {"AfterCarriageReturnAndLineFeed", std::string("RefPoint N1d0m0s E1d0m0s 0 1\r\nDrawTo 1 0 1\r\n"),
     "RefPoint N2d0m0s E2d0m0s 0 2\r\nDrawTo 2 0 2\r\n", true},
    {"BetweenCarriageReturnAndLineFeed", std::string(kFirstRef) + "DrawTo 1 0 1\r",
     std::string("\n") + kSecondRef + "DrawTo 2 0 2\n", false},
    // A carriage return alone ends no line: the RefPoint word is inside one.
    {"AfterALoneCarriageReturn", std::string(kFirstRef) + "DrawTo 1 0 1\r", std::string(kSecondRef) + "DrawTo 2 0 2\n",
     false},
    {"AfterANul", std::string(kFirstRef) + std::string("DrawTo 1\0 0 1\n", 14),
     std::string(kSecondRef) + "DrawTo 2 0 2\n", true},
    {"RestWithoutTheLastLineFeed", std::string(kFirstRef) + "DrawTo 1 0 1\n", std::string(kSecondRef) + "DrawTo 2 0 2",
     true},
    {"AtACommandLine", std::string(kFirstRef), std::string("DrawTo 2 0 2\n") + kSecondRef + "DrawTo 3 0 3\n", false},
    {"AtAnEmptyLine", std::string(kFirstRef), std::string("\n") + kSecondRef + "DrawTo 3 0 3\n", false},
    // Commands before the first RefPoint act on no object; the extent lines of
    // the rest come last.
    {"ExtentLinesInBothParts", "MaxNorth N5d0m0s\nMinEast E1d0m0s\nDrawTo 1 0 1\nMaxEast E3d0m0s\n",
     std::string(kSecondRef) + "MaxNorth N6d0m0s\nMinNorth N0d30m0s\nDrawTo 2 0 2\n", true},
    {"BeforeTheFirstRefPoint", "MaxNorth N5d0m0s\n", std::string("MinEast E1d0m0s\n") + kSecondRef, false},
    {"RefPointWordLongerAndIndented", std::string(kFirstRef) + "DrawTo 1 0 1\n",
     " RefPointX N2d0m0s E2d0m0s 0 2\nDrawTo 2 0 2\n", true},
    {"RefPointWordShorter", std::string(kFirstRef) + "DrawTo 1 0 1\n", "RefPoin N2d0m0s E2d0m0s 0 2\nDrawTo 2 0 2\n",
     false},
    {"AtTheEnd", std::string(kFirstRef) + "DrawTo 1 0 1\n", "", false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SplitCase; without it a failing case would be shown as raw bytes of the struct.
void PrintTo(const SplitCase& split, std::ostream* out)
{
    *out << split.name << ": split at byte " << split.first.size();
}

class SplitReads : public testing::TestWithParam<SplitCase> {};

// Reads the same file twice, once through a document and once with the split forced at the given
// byte, and compares the contents. For BetweenObjects the split is at byte 55: 29 for the RefPoint
// line and 13 for each of the two lines after it.
TEST_P(SplitReads, GiveWhatOneReadGives)
{
    const SplitCase& split = GetParam();
    const ScratchFile file(split.first + split.rest);
    CDaltrixDoc alone;
    ASSERT_TRUE(alone.OnOpenDocument(file.Path()));
    CSceneryContents parts;
    // The count is checked apart from the contents because a part that is wrongly refused and read
    // over again would still give equal contents; only the count shows which way was gone.
    EXPECT_EQ(ReadSplitAt(file.Path(), {split.first.size()}, parts), split.taken ? 1 : 0);
    EXPECT_EQ(DifferenceBetween(parts, alone.GetContents()), "");
}

INSTANTIATE_TEST_SUITE_P(ReadInParts, SplitReads, testing::ValuesIn(kSplitCases), CaseName());

// A file cut into pieces, split at the start of each piece after the first.
struct PartedCase {
    const char* name;
    // The pieces are joined in order, so n of them give n - 1 splits. The first must not be empty,
    // since the test tells the first piece by the text still being empty.
    std::vector<std::string> pieces;
    // How many of the later parts are taken.
    int taken;
};

// Has to stay above kPartedCases: both are built at start-up in the order they are defined, and
// the cases copy this string.
const std::string kTwoLines = std::string(kSecondRef) + "DrawTo 2 0 2\n";

// A later part counts as taken when the read before it stops exactly at its split. In
// PointBlockAcrossTwoSplits the block opened in piece 1 closes in piece 3, so the first read
// passes two splits, stops at the third and takes the last part alone: 1. In
// FirstBoundaryFailsAndTheRestHold the first read passes the split at DrawTo and stops at the next
// one, which leaves two parts to take.
const std::vector<PartedCase> kPartedCases = {
    {"EveryPartBetweenObjects", {std::string(kFirstRef) + "DrawTo 1 0 1\n", kTwoLines, kTwoLines, kTwoLines}, 3},
    // The first part's stop moves on over two splits; the last part is taken.
    {"PointBlockAcrossTwoSplits",
     {std::string(kFirstRef) + "Points 0\n1 0 1\n", std::string(kSecondRef) + "2 0 2\n",
      std::string(kSecondRef) + "3 0 3\n/\nMoveToPt 0\nDrawToPt 2\n", kTwoLines},
     1},
    // The second part's block crosses the third split: the fourth part follows the second.
    {"PointBlockInALaterPart",
     {std::string(kFirstRef) + "DrawTo 1 0 1\n", std::string(kSecondRef) + "Points 0\n1 0 1\n",
      std::string(kSecondRef) + "2 0 2\n/\nDrawToPt 1\n", kTwoLines},
     2},
    {"IndexBlockAcrossASplit",
     {std::string(kFirstRef) + "DrawTo 1 0 1\n", std::string(kSecondRef) + "Points 0\n1 0 1\n2 0 2\n/\n3DPoly\n0 1\n",
      kTwoLines, kTwoLines},
     2},
    // A Ctrl-Z ends the data: every part after it is dropped.
    {"ControlZInTheSecondPart",
     {std::string(kFirstRef) + "DrawTo 1 0 1\n", std::string(kSecondRef) + "DrawTo 2 0 2\n\x1a", kTwoLines, kTwoLines},
     1},
    {"LongLineAcrossASplit",
     {std::string(kFirstRef) + "DrawTo 1 0 1\n", kTwoLines + std::string(300, 'x'),
      std::string(300, 'x') + "\n" + kTwoLines, kTwoLines},
     2},
    // The third part begins with no RefPoint: the second part's read goes on
    // over it, and the fourth part follows.
    {"MiddlePartReadAgain",
     {std::string(kFirstRef) + "DrawTo 1 0 1\n", kTwoLines, "RefPoin N3d0m0s E3d0m0s 0 3\nDrawTo 3 0 3\n", kTwoLines},
     2},
    {"FirstBoundaryFailsAndTheRestHold",
     {std::string(kFirstRef), "DrawTo 1 0 1\n" + kTwoLines, kTwoLines, kTwoLines},
     2},
};

void PrintTo(const PartedCase& parted, std::ostream* out)
{
    *out << parted.name << ": " << parted.pieces.size() << " pieces";
}

class PartedReads : public testing::TestWithParam<PartedCase> {};

// Does for several splits what SplitReads does for one, so that a refused part in the middle is
// also seen to leave the parts after it usable.
TEST_P(PartedReads, GiveWhatOneReadGives)
{
    const PartedCase& parted = GetParam();
    std::string text;
    std::vector<std::uint64_t> splits;
    for (const std::string& piece : parted.pieces) {
        // The size is noted before the piece is added, which makes it the offset where that piece
        // starts; offset 0 is no split. EveryPartBetweenObjects has four pieces of 42 bytes and so
        // gives 42, 84 and 126.
        if (!text.empty())
            splits.push_back(text.size());
        text += piece;
    }
    const ScratchFile file(text);
    CDaltrixDoc alone;
    ASSERT_TRUE(alone.OnOpenDocument(file.Path()));
    CSceneryContents parts;
    EXPECT_EQ(ReadSplitAt(file.Path(), splits, parts), parted.taken);
    EXPECT_EQ(DifferenceBetween(parts, alone.GetContents()), "");
}

INSTANTIATE_TEST_SUITE_P(ReadInParts, PartedReads, testing::ValuesIn(kPartedCases), CaseName());

// Gives the offsets FindSplits chooses for a text, without reading the scenery in it. The reader
// is opened first because the splits are looked for in its file.
std::vector<std::uint64_t> SplitsOf(const std::string& text, const ReadOptions& options)
{
    const ScratchFile file(text);
    CSceneryContents contents;
    CSceneryReader reader(contents);
    std::error_code error;
    // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(reader.Open(file.Path(), error));
    return FindSplits(reader, options);
}

// The text has 1710 bytes: ten objects of 42 bytes and thirty of 43, whose numbers have two
// digits. Its quarter marks are 427, 854 and 1281, and the RefPoint lines that follow them start
// at 463, 893 and 1323.
TEST(ReadInParts, SplitsAtTheFirstRefPointLineFromEachPartsShare)
{
    std::string text;
    for (int object = 0; object < 40; ++object)
        text += std::string(kFirstRef) + "DrawTo " + std::to_string(object) + " 0 1\n";
    // Gives the start of the first RefPoint line at or after a byte; the word occurs nowhere but
    // at line starts in this text.
    const auto refPointFrom = [&](std::size_t at) { return text.find(kFirstRef, at); };
    // A file of exactly partedSize bytes is still read in one; the other calls pass 0 to lift that
    // limit.
    EXPECT_EQ(SplitsOf(text, {.partedSize = text.size(), .parts = 4, .minPartSize = 1}), std::vector<std::uint64_t>{});
    EXPECT_EQ(SplitsOf(text, {.partedSize = 0, .parts = 4, .minPartSize = 1}),
              (std::vector<std::uint64_t>{refPointFrom(text.size() / 4), refPointFrom(text.size() / 4 * 2),
                                          refPointFrom(text.size() / 4 * 3)}));
    // The minimum part bounds their count.
    EXPECT_EQ(SplitsOf(text, {.partedSize = 0, .parts = 4, .minPartSize = text.size() / 2}),
              std::vector<std::uint64_t>{refPointFrom(text.size() / 2)});
    // With one part wanted there is nothing to split, however small a part may be.
    EXPECT_EQ(SplitsOf(text, {.partedSize = 0, .parts = 1, .minPartSize = 1}), std::vector<std::uint64_t>{});
}

TEST(ReadInParts, AShareWithoutARefPointLineGivesNoSplit)
{
    // The text has 2658 bytes, so the marks are 664, 1328 and 1992, and the second RefPoint line
    // starts at 1329. It belongs to the share from 1328; the share from 664 ends without one and
    // must not report the same line a second time.
    const std::string text = kFirstRef + Repeat("DrawTo 1 0 1\n", 100) + kFirstRef + Repeat("DrawTo 1 0 1\n", 100);
    // Only the second half's share holds a RefPoint line.
    EXPECT_EQ(SplitsOf(text, {.partedSize = 0, .parts = 4, .minPartSize = 1}),
              std::vector<std::uint64_t>{text.rfind(kFirstRef)});
}

TEST(ReadInParts, OnePartACoreLessOneAndAtLeastTwo)
{
    // Made signed before the subtraction: hardware_concurrency may give 0 when the count is
    // unknown, and 0 - 1 must be -1, which the maximum lifts to 2, not a huge unsigned number.
    // Eight cores give 7 parts, one or two cores give 2.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(PartsWanted({}), std::max(cores - 1, 2));
    // A number of parts that is set is used as it stands, whatever the cores.
    EXPECT_EQ(PartsWanted({.parts = 7}), 7);
}

// Records every progress report and the thread it came on.
class RecordingProgress : public CReadProgress {
public:
    void OnReadStarted() override {}
    // Appends without a lock, which relies on the reports coming on one thread, the very thing the
    // test checks.
    void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override
    {
        bytes.push_back(bytesRead);
        size = fileSize;
        threads.push_back(std::this_thread::get_id());
    }
    void OnReadEnded() override {}

    // Entry i here and entry i of threads belong to the same report; size keeps just the latest
    // value.
    std::vector<std::uint64_t> bytes;
    std::uint64_t size = 0;
    std::vector<std::thread::id> threads;
};

TEST(ReadInParts, ProgressIsReportedOnTheCallingThreadInBytesOfTheWholeFile)
{
    std::string text;
    for (int object = 0; object < 2000; ++object)
        text += std::string(kFirstRef) + Repeat("DrawTo 1 0 1\n", 20);
    const ScratchFile file(text);
    RecordingProgress progress;
    // These options make the document read this small file in four parts, whatever the default
    // size limit and the cores of the machine.
    CDaltrixDoc doc({.partedSize = 0, .parts = 4, .minPartSize = 1});
    doc.SetReadProgress(&progress, 100);
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    // Stops the test here if nothing was reported, since back() on an empty vector below would be
    // undefined.
    ASSERT_FALSE(progress.bytes.empty());
    EXPECT_EQ(progress.size, text.size());
    for (std::size_t i = 0; i < progress.bytes.size(); ++i) {
        EXPECT_EQ(progress.threads[i], std::this_thread::get_id()) << "report " << i;
        EXPECT_LE(progress.bytes[i], text.size()) << "report " << i;
        // Reports may repeat a value but not fall back, even though several parts are being read
        // at once.
        if (i > 0) {
            EXPECT_GE(progress.bytes[i], progress.bytes[i - 1]) << "report " << i;
        }
    }
    // The last report counts every part.
    EXPECT_EQ(progress.bytes.back(), text.size());
    // One object for each RefPoint line of the text: joining the parts neither loses nor doubles
    // any.
    EXPECT_EQ(doc.GetObjects().size(), 2000u);
}

// Joins two hand-made contents, as a file with so many lines would be too large to write. Line n
// of the rest becomes INT_MAX - 3 + n: 1 gives INT_MAX - 2 and 3 gives INT_MAX, while 4 and 9
// would overflow an int and stay at INT_MAX.
TEST(ReadInParts, LineNumbersOfTheRestGoOnFromTheFirstPartAndStopAtTheLargestInt)
{
    CSceneryContents first;
    // An object of the first part keeps its number; the shift is for the later part alone.
    SceneryContentsFixture::AddObject(first).SetLineNumber(7);
    SceneryContentsFixture::SetLinesRead(first, INT_MAX - 3);
    CSceneryContents rest;
    for (const int line : {1, 2, 3, 4, 9})
        SceneryContentsFixture::AddObject(rest).SetLineNumber(line);
    // More lines than the last object's 9, as lines may follow it; added to INT_MAX - 3 this total
    // has to stop at the limit too.
    SceneryContentsFixture::SetLinesRead(rest, 12);
    // The rest is given up to the first part here and is not used again.
    SceneryContentsFixture::AppendLaterPart(first, std::move(rest));
    std::vector<int> lines;
    for (const auto& object : first.GetObjects())
        lines.push_back(object->GetLineNumber());
    EXPECT_EQ(lines, (std::vector<int>{7, INT_MAX - 2, INT_MAX - 1, INT_MAX, INT_MAX, INT_MAX}));
    EXPECT_EQ(first.GetLinesRead(), INT_MAX);
}

} // namespace
