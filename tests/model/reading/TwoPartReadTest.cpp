// A file read in two parts at once gives bit for bit what one read gives: the
// part after the split is taken only when the first part's read stopped there
// in the state one read is in at a RefPoint line between objects.
#include "model/reading/TwoPartRead.h"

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

// The two lines differ in position and in the last number, so an object that starts at one cannot
// pass for an object that starts at the other.
constexpr const char* kFirstRef = "RefPoint N1d0m0s E1d0m0s 0 1\n";
constexpr const char* kSecondRef = "RefPoint N2d0m0s E2d0m0s 0 2\n";

// One file and the place to cut it: the test writes first and rest as one text and splits at
// first.size().
struct SplitCase {
    const char* name;
    std::string first; // the bytes before the split
    std::string rest;
    // Whether the part after the split may be used. The contents must equal those of one read in
    // either case.
    bool taken;
};

// A count of zero or less gives an empty text.
std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A rest is taken when it starts with a RefPoint line and the first part ends behind a line feed,
// outside a block and without a Control-Z. The word may be indented or longer, as " RefPointX"
// shows, but "RefPoin" is too short. Long lines that ended before the split do no harm, such as
// the index line of 3000 characters; a line of 600 cut in its middle does. The "\x1a" stands in a
// literal of its own because the D of DrawTo would otherwise be read as a further hexadecimal
// digit.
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

// GoogleTest finds this by argument-dependent lookup and prints a failing case with it instead of
// dumping its bytes, so it must stay in the namespace of SplitCase.
void PrintTo(const SplitCase& split, std::ostream* out)
{
    *out << split.name << ": split at byte " << split.first.size();
}

class SplitReads : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitReads, GiveWhatOneReadGives)
{
    const SplitCase& split = GetParam();
    const ScratchFile file(split.first + split.rest);
    CDaltrixDoc alone;
    ASSERT_TRUE(alone.OnOpenDocument(file.Path()));
    CSceneryContents parts;
    // A wrong answer here does not end the test, so the comparison below still shows whether the
    // contents differ too. When the rest is not taken, parts must nevertheless hold the whole
    // file.
    EXPECT_EQ(ReadSplitAt(file.Path(), split.first.size(), parts), split.taken);
    EXPECT_EQ(DifferenceBetween(parts, alone.GetContents()), "");
}

INSTANTIATE_TEST_SUITE_P(TwoPartRead, SplitReads, testing::ValuesIn(kSplitCases), CaseName());

TEST(TwoPartRead, SplitsLargeFilesAtTheFirstRefPointLineFromTheMiddle)
{
    std::string text;
    // An object takes 29 bytes for its RefPoint line and 13 for its DrawTo line, 14 from object 10
    // on: 1710 bytes in all. The middle is byte 855, inside object 20, and the next RefPoint line
    // starts object 21 at byte 893.
    for (int object = 0; object < 40; ++object)
        text += std::string(kFirstRef) + "DrawTo " + std::to_string(object) + " 0 1\n";
    const ScratchFile file(text);
    CSceneryContents contents;
    CSceneryReader reader(contents);
    std::error_code error;
    ASSERT_TRUE(reader.Open(file.Path(), error));
    // The second argument is a size the file must exceed: a file of just that size is not split,
    // one byte less allows it. Zero stands for no split.
    EXPECT_EQ(FindSplit(reader, text.size()), 0u);
    const std::uint64_t split = FindSplit(reader, text.size() - 1);
    EXPECT_EQ(split, text.find(kFirstRef, text.size() / 2));
    // Objects 0 to 20 come from the first part and 21 to 39 from the rest; a sum of 40 shows that
    // none is lost or read twice at the seam.
    EXPECT_TRUE(ReadToEndInTwoParts(reader, contents, split));
    EXPECT_EQ(contents.GetObjects().size(), 40u);
}

TEST(TwoPartRead, NoRefPointLineInTheThirdQuarterMeansNoSplit)
{
    // The text has 29 + 1300 + 29 = 1358 bytes, and its RefPoint lines start at bytes 0 and 1329.
    // The third quarter, from 679 to about 1018, holds DrawTo lines alone. The limit of zero below
    // rules out that the file is refused for its size.
    const std::string text = kFirstRef + Repeat("DrawTo 1 0 1\n", 100) + kFirstRef;
    const ScratchFile file(text);
    CSceneryContents contents;
    CSceneryReader reader(contents);
    std::error_code error;
    ASSERT_TRUE(reader.Open(file.Path(), error));
    EXPECT_EQ(FindSplit(reader, 0), 0u);
}

// Records every progress report and the thread it came on.
class RecordingProgress : public CReadProgress {
public:
    void OnReadStarted() override {}
    void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override
    {
        bytes.push_back(bytesRead);
        size = fileSize;
        threads.push_back(std::this_thread::get_id());
    }
    void OnReadEnded() override {}

    // Entry i of bytes and entry i of threads belong to the same report; size keeps the last one
    // reported.
    std::vector<std::uint64_t> bytes;
    std::uint64_t size = 0;
    std::vector<std::thread::id> threads;
};

TEST(TwoPartRead, ProgressIsReportedOnTheCallingThreadInBytesOfTheWholeFile)
{
    std::string text;
    // 2000 objects of 29 + 260 bytes make 578,000 bytes, room for several reports.
    for (int object = 0; object < 2000; ++object)
        text += std::string(kFirstRef) + Repeat("DrawTo 1 0 1\n", 20);
    const ScratchFile file(text);
    RecordingProgress progress;
    // A limit of zero keeps the size of the file from ruling out the read in two parts.
    CDaltrixDoc doc({.twoPartSize = 0});
    doc.SetReadProgress(&progress, 100);
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    // Without a report the loop below would check nothing and the test would pass.
    ASSERT_FALSE(progress.bytes.empty());
    EXPECT_EQ(progress.size, text.size());
    for (std::size_t i = 0; i < progress.bytes.size(); ++i) {
        EXPECT_EQ(progress.threads[i], std::this_thread::get_id()) << "report " << i;
        EXPECT_LE(progress.bytes[i], text.size()) << "report " << i;
        if (i > 0) {
            // The count must not fall back where the second part takes over, as it would if that
            // part reported bytes counted from its own start.
            EXPECT_GE(progress.bytes[i], progress.bytes[i - 1]) << "report " << i;
        }
    }
    EXPECT_EQ(doc.GetObjects().size(), 2000u);
}

TEST(TwoPartRead, LineNumbersOfTheRestGoOnFromTheFirstPartAndStopAtTheLargestInt)
{
    CSceneryContents first;
    SceneryContentsFixture::AddObject(first).SetLineNumber(7);
    // Leaves room for three more lines before the largest int.
    SceneryContentsFixture::SetLinesRead(first, INT_MAX - 3);
    CSceneryContents rest;
    for (const int line : {1, 2, 3, 4, 9})
        SceneryContentsFixture::AddObject(rest).SetLineNumber(line);
    // The sum of the lines read, INT_MAX - 3 + 12, must stop at the same limit.
    SceneryContentsFixture::SetLinesRead(rest, 12);
    SceneryContentsFixture::AppendLaterPart(first, std::move(rest));
    std::vector<int> lines;
    for (const auto& object : first.GetObjects())
        lines.push_back(object->GetLineNumber());
    EXPECT_EQ(lines, (std::vector<int>{7, INT_MAX - 2, INT_MAX - 1, INT_MAX, INT_MAX, INT_MAX}));
    EXPECT_EQ(first.GetLinesRead(), INT_MAX);
}

} // namespace
