// What the reader takes loosely is reported at the editor's line and column,
// with a kind; the read itself stays as it is, and clean files report nothing.
#include "model/reading/ReadChecks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "model/reading/ReadInParts.h"
#include "model/reading/SceneryReader.h"
#include "model/scenery/EnglishProblemTexts.h"
#include "tests/support/CaseName.h"
#include "tests/support/ReadingDifference.h"
#include "tests/support/SceneryContentsFixture.h"
#include "tests/support/SceneryGenerator.h"
#include "tests/support/ScratchFile.h"

namespace {

// A block that draws, on lines 1 to 3.
const std::string kBlock = "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\n";
// Points 1 and 2 of that block, on lines 4 to 7.
const std::string kPoints = kBlock + "Points 1\n0 0 0\n1 0 1\n/\n";

const OperandNames& kNames = EnglishOperandNames();

std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct Place {
    int line;
    int column;
    std::string_view kind;

    bool operator==(const Place&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Place& place)
    {
        return out << place.line << ':' << place.column << ' ' << place.kind;
    }
};

struct ProblemCase {
    const char* name;
    std::string text;
    std::vector<Place> expected;
};

void PrintTo(const ProblemCase& problemCase, std::ostream* out)
{
    *out << problemCase.name;
}

std::vector<Place> PlacesOf(const CReadProblems& problems)
{
    std::vector<Place> places;
    for (const CReadProblem& problem : problems.Kept())
        places.push_back({problem.line, problem.column, KindName(problem.kind)});
    return places;
}

const std::vector<ProblemCase> kProblemCases = {
    {"Clean", kPoints + "3DPoly\n1 2 /\nMoveToPt 1\nDrawToPt 2\n", {}},
    // The / line is missing: the RefPoint line and the rest of the file are points.
    {"UnclosedPoints",
     kBlock + "Points 1\n0 0 0\nRefPoint N2d0m0s E2d0m0s 0 1\nMoveTo 0 0 0\n",
     {{4, 0, "unclosed-points"}, {6, 1, "refpoint-in-points"}}},
    // "// end" is a point, and so are the lines up to the next "/".
    {"SlashNotAlone",
     kBlock + "Points 1\n0 0 0\n// end\nMoveToPt 1\nRefPoint N2d0m0s E2d0m0s 0 1\n/\n",
     {{6, 1, "slash-not-alone"}, {7, 1, "command-in-points"}, {8, 1, "refpoint-in-points"}}},
    // A point block whose / is lost swallows the blocks after it: each of
    // them is told, the lines that draw in them are not.
    {"LostPointsSlash",
     kBlock + "Points 1\n0 0 0\nMoveTo 0 0 0\nRefPoint N2d0m0s E2d0m0s 0 1\nDrawTo 1 0 1\n"
         + "RefPoint N3d0m0s E3d0m0s 0 1\nDrawTo 1 0 1\n/\n",
     {{6, 1, "command-in-points"}, {7, 1, "refpoint-in-points"}, {9, 1, "refpoint-in-points"}}},
    // The list without its / reads the next 3DPoly as the index 3.
    {"LostIndexSlash",
     kPoints + "3DPoly\n1 2\n3DPoly\n2 1 /\n",
     {{10, 1, "command-in-index"}, {10, 1, "unknown-point"}}},
    {"UnendedIndex", kPoints + "3DPoly\n1 2\nDrawTo 5 0 5\n", {{10, 1, "unended-index"}}},
    {"RefPointEndsIndex",
     kPoints + "3DPoly\n1 2\n  RefPoint N2d0m0s E2d0m0s 0 1\nDrawTo 5 0 5\n",
     {{10, 3, "refpoint-in-index"}}},
    {"UnclosedIndex", kPoints + "3DPoly\n1 2\n", {{8, 0, "unclosed-index"}}},
    {"IndexOnCommandLine", kPoints + "3DPoly 1 2 /\n1 2 /\n", {{8, 8, "index-on-command-line"}}},
    {"MisspeltCommands",
     kBlock + "Drawto 1 0 1\nREFPOINT x\nDrawToo 1 0 1\nXRefPoint N1d0m0s E1d0m0s 0 1\nJetty west\n# DrawTo\n",
     {{4, 1, "misspelt-command"}, {5, 1, "misspelt-command"}, {6, 1, "misspelt-command"}, {7, 1, "misspelt-command"}}},
    {"Numbers",
     kBlock + "DrawTo x 0 1\nDrawTo 12.5 0 3.75\nDrawTo 1O 0 7x\nDrawTo 99999999999 0 1e3\nRotatedCall 0 0 3O\n",
     {{4, 8, "not-a-number"},
      {5, 8, "fraction-dropped"},
      {5, 15, "fraction-dropped"},
      {6, 8, "number-tail"},
      {6, 13, "number-tail"},
      {7, 8, "out-of-range"},
      {7, 22, "fraction-dropped"},
      {8, 17, "number-tail"}}},
    {"MissingOperands",
     kBlock + "DrawTo 1 0\nBuilding 0 0 0 0 20\nRotatedCall 30\n",
     {{4, 0, "missing-operand"}, {5, 0, "missing-operand"}, {6, 0, "missing-operand"}}},
    {"Angles",
     "RefPoint N35.5 E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\n"
     "RefPoint N35d75m0s E139d45m0 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\n"
     "RefPoint N95d0m0s W1d0m60s 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\n"
     "MinNorth E0d0m0s\nMaxEast s179d0m0s\n",
     {{1, 10, "bad-angle"},
      {4, 10, "angle-out-of-range"},
      {4, 20, "bad-angle"},
      {7, 10, "angle-out-of-range"},
      {7, 19, "angle-out-of-range"},
      {10, 10, "bad-angle"},
      {11, 9, "bad-angle"}}},
    {"Scales",
     "RefPoint N1d0m0s E1d0m0s 0\nMoveTo 0 0 0\nDrawTo 1 0 1\n"
     "RefPoint N1d0m0s E1d0m0s 0 0\nMoveTo 0 0 0\nDrawTo 1 0 1\n"
     "RefPoint N1d0m0s E1d0m0s 0 -2.5\nMoveTo 0 0 0\nDrawTo 1 0 1\n",
     {{1, 0, "bad-scale"}, {4, 28, "bad-scale"}, {7, 28, "bad-scale"}}},
    {"BeforeRefPoint",
     "MoveTo 0 0 0\nPoints 1\n0 0 0\n/\n" + kBlock,
     {{1, 1, "before-refpoint"}, {2, 1, "before-refpoint"}}},
    // The fast way, the general way (two spaces) and an index list.
    {"UnknownPoints",
     kPoints + "DrawToPt 7\nDrawToPt  8\n3DPoly\n1 9 /\n",
     {{8, 10, "unknown-point"}, {9, 11, "unknown-point"}, {11, 3, "unknown-point"}}},
    // A point number the line does not give is a missing operand alone.
    {"PointNumberMissing", kPoints + "DrawToPt\n", {{8, 0, "missing-operand"}}},
    // The remainder of the long line is read as a line of its own; every line
    // after it is told at the editor's number.
    {"LongLine",
     kBlock + "# " + std::string(253, 'x') + " DrawTo x 0 1\nDrawTo y 0 1\n",
     {{4, 256, "long-line"}, {4, 264, "not-a-number"}, {5, 8, "not-a-number"}}},
    {"LongIndexLine",
     kPoints + "3DPoly\n" + Repeat("1 2 ", 300) + "/\nDrawTo y 0 1\n",
     {{9, 1024, "long-line"}, {10, 8, "not-a-number"}}},
    {"TextAfterControlZ", kBlock + "\x1a" + "DrawTo 1 0 1\n", {{4, 1, "text-after-end"}}},
    {"TextAfterControlZInALine", kBlock + "Draw\x1aTo 1 0 1\n", {{4, 5, "text-after-end"}}},
    {"ControlZAtTheEnd", kBlock + "\x1a\r\n", {}},
    {"NulByte", kBlock + std::string("DrawTo 1\0 0 1\n", 14), {{4, 0, "missing-operand"}, {4, 9, "nul-byte"}}},
    {"EmptyBlock", kBlock + "RefPoint N2d0m0s E2d0m0s 0 1\nRotatedCall 0 0 30\n", {{4, 0, "empty-block"}}},
    {"DrawsFromBefore", kBlock + "RefPoint N2d0m0s E2d0m0s 0 1\nDrawTo 1 0 1\n", {{4, 0, "draws-from-before"}}},
    {"OutsideExtent",
     // The first block reaches over the edge, the second draws beyond it from
     // a reference inside, the third lies beyond it whole.
     "MaxNorth N1d0m1s\nMinEast E1d0m0s\n" + kBlock + "DrawTo 0 0 100\n"
         + "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 100\nDrawTo 10 0 100\n"
         + "RefPoint N1d0m9s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 10 0 0\n",
     {{10, 0, "outside-extent"}}},
    {"PointLines",
     kBlock + "Points 1\n1 0\n1 0 x\n# a comment\n/\n",
     {{5, 0, "short-point-line"}, {6, 5, "not-a-number"}, {7, 1, "not-a-number"}}},
    // A full-width space parts no words; in a comment it is no problem.
    {"WideSpaces",
     kBlock + "DrawTo\u30001 0 1\nDrawTo 1\u30000 1\n# \u3000 DrawTo\nPoints 1\n1\u30000 1\n/\n"
         + "\u3000DrawTo 1 0 1\n3DPoly\n1\u30002 /\n",
     {{4, 7, "wide-space"},
      {5, 0, "missing-operand"},
      {5, 9, "wide-space"},
      {8, 0, "short-point-line"},
      {8, 2, "wide-space"},
      {10, 1, "wide-space"},
      {12, 2, "wide-space"}}},
    // The unread word 4 is left out, and the scale stands in its place.
    {"ScaleInUnreadWord",
     "RefPoint N1d0m0s E1d0m0s 1.0\nMoveTo 0 0 0\nDrawTo 1 0 1\n",
     {{1, 26, "scale-in-unread-word"}}},
};

class ReadProblemsTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(ReadProblemsTest, AreReportedWhereTheEditorShowsThem)
{
    const ScratchFile file(GetParam().text);
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    EXPECT_EQ(PlacesOf(doc.GetProblems()), GetParam().expected);
    EXPECT_EQ(doc.GetProblems().Count(), GetParam().expected.size());

    // Collecting them changes nothing of the read.
    CDaltrixDoc quiet({.collectProblems = false});
    ASSERT_TRUE(quiet.OnOpenDocument(file.Path()));
    EXPECT_TRUE(quiet.GetProblems().IsEmpty());
    CSceneryContents collected;
    CSceneryReader reader(collected);
    std::error_code error;
    ASSERT_TRUE(reader.Open(file.Path(), error));
    ReadToEndInParts(reader, collected, {});
    EXPECT_EQ(collected.GetProblems(), doc.GetProblems());
    SceneryContentsFixture::ClearProblems(collected);
    EXPECT_EQ(DifferenceBetween(collected, quiet.GetContents()), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadProblemsTest, testing::ValuesIn(kProblemCases), CaseName());

TEST(ReadProblems, TellTheWordsTheMessagesNeed)
{
    const ScratchFile file(kPoints + "Drawto 1 0 1\nDrawTo 12.5 0 1\n3DPoly\n1 2\nRefPoint N1d0m0s E1d0m0s 0 1\n"
                           + "MoveTo 0 0 0\nDrawTo 1 0 1\nPoints 1\n0 0 0\nRefPoint N1d0m0s E1d0m0s 0 1\n");
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    const std::vector<CReadProblem>& kept = doc.GetProblems().Kept();
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(FillProblemPattern("%1 -> %2", kept[0], kNames), "Drawto -> DrawTo");
    EXPECT_EQ(FillProblemPattern("%1 -> %2", kept[1], kNames), "12.5 -> 12");
    EXPECT_EQ(FillProblemPattern("%1 ends the list; the block of line %4 goes on", kept[2], kNames),
              "RefPoint ends the list; the block of line 1 goes on");
    EXPECT_EQ(FillProblemPattern("%3 RefPoint lines, 100%", kept[3], kNames), "1 RefPoint lines, 100%");
    EXPECT_EQ(KindName(kept[4].kind), "refpoint-in-points");
    EXPECT_EQ(kept[4].otherLine, 15);
}

// The messages count words from 1, the command word first, name the words a
// command reads and show an angle carried as it is read.
TEST(ReadProblems, NameTheWordsAsTheLineHasThem)
{
    const ScratchFile file(kBlock + "Building 40 20\nRotatedCall 30\nVecPoints\n/\nDotLine 1 2 3 4\n"
                           + "RefPoint N35d70m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\n");
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    std::vector<std::string> told;
    for (const CReadProblem& problem : doc.GetProblems().Kept())
        told.push_back(FillProblemPattern("%1 word %3 of '%5' %2", problem, kNames));
    EXPECT_EQ(told,
              (std::vector<std::string>{
                  "Building word 6 of 'Building _ _ _ _ width depth' ",
                  "RotatedCall word 4 of 'RotatedCall _ _ rotation' ",
                  "VecPoints word 2 of 'VecPoints first-point' ",
                  "DotLine word 6 of 'DotLine east up north east up north' ",
                  "N35d70m0s word 0 of 'N35d70m0s' N36d10m0.000s",
              }));
}

// A word of the file reaches a message as text to read, never as bytes that
// steer a terminal or as a pattern of its own.
TEST(ReadProblems, FillTheWordsInTheirVisibleFormOnce)
{
    const CReadProblem problem{.line = 6,
                               .kind = ProblemKind::NotANumber,
                               .word = "1\x1b]0;TITLE\a\xc2\x9b"
                                       "2J%2\n",
                               .value = "0\r",
                               .count = 3};
    EXPECT_EQ(FillProblemPattern("'%1' reads as %2 (%3)", problem, kNames),
              "'1\\x1b]0;TITLE\\x07\\u009b2J%2\\n' reads as 0\\r (3)");
}

TEST(ReadProblems, CutALongWordBetweenItsCharacters)
{
    std::string word = "1";
    for (int i = 0; i < 30; ++i)
        word += "線";
    const ScratchFile file(kBlock + "DrawTo " + word + " 0 1\n");
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    ASSERT_EQ(doc.GetProblems().Kept().size(), 1u);
    // 60 bytes would end inside the 20th character.
    EXPECT_EQ(doc.GetProblems().Kept()[0].word, word.substr(0, 58) + "...");
}

TEST(ReadProblems, KeepTheFirstTenThousandAndCountTheRest)
{
    std::string text = kBlock;
    for (int i = 0; i < 12'000; ++i)
        text += "DrawTo x 0 1\n";
    const ScratchFile file(text);
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    EXPECT_EQ(doc.GetProblems().Kept().size(), CReadProblems::kKept);
    EXPECT_EQ(doc.GetProblems().Count(), 12'000u);
    EXPECT_EQ(doc.GetProblems().Kept().back().line, 3 + 10'000);
}

// The files meant to be clean give no problem.
class CleanFileTest : public testing::TestWithParam<std::string> {};

TEST_P(CleanFileTest, HasNoProblems)
{
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(GetParam()));
    EXPECT_EQ(PlacesOf(doc.GetProblems()), std::vector<Place>{});
}

std::vector<std::string> CleanFiles()
{
    std::vector<std::string> files;
    for (const char* folder : {DALTRIX_EXAMPLES, DALTRIX_TEST_DATA}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path().string());
    }
    std::ranges::sort(files);
    return files;
}

INSTANTIATE_TEST_SUITE_P(ExamplesAndTestData, CleanFileTest, testing::ValuesIn(CleanFiles()), [](const auto& info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(CleanFile, GeneratedSceneryHasNoProblems)
{
    for (const std::uint64_t seed : {1u, 7u, 42u}) {
        std::string path = (std::filesystem::temp_directory_path() / "daltrix-generated-XXXXXX").string();
        const int fd = ::mkstemp(path.data());
        ASSERT_GE(fd, 0);
        std::FILE* out = ::fdopen(fd, "wb");
        GenerateScenery(out, 300'000, seed);
        std::fclose(out);
        CDaltrixDoc doc;
        const bool read = doc.OnOpenDocument(path);
        std::filesystem::remove(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(PlacesOf(doc.GetProblems()), std::vector<Place>{}) << "seed " << seed;
    }
}

} // namespace
