#include "SceneryReader.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DaltrixDoc.h"
#include "ReadProgress.h"
#include "ReadingDifference.h"
#include "ScratchFile.h"

namespace {

std::string WorkedExample()
{
    // Opened in binary mode so that line ends reach the tests as they stand in the file. If the
    // file does not open, the text is empty and the checks on its contents fail.
    std::ifstream file(DALTRIX_TEST_DATA "/worked-example.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The worked example, then lines that go through the line buffer rather than
// the file's own: CR LF line ends, an index line longer than a command line and
// a command line longer than its limit, read as two.
std::string FirstText()
{
    std::string text = WorkedExample();
    text += "RefPoint N35d40m20s E139d45m20s 0 1.5\r\nPoints 1\r\n0 0 0\r\n10 0 10\r\n-20 3 5\r\n/\r\n";
    text += "3DPoly\n";
    // 150 times six characters and the "/" make an index line of 901 characters, within its limit
    // of 1022. The base is 1, so the indices 1, 2 and 3 are the three points above.
    for (int i = 0; i < 150; ++i)
        text += "1 2 3 ";
    text += "/\nMoveToPt 2\nDrawTo 5 0 5 " + std::string(300, 'x') + "\nDrawToPt 3\n";
    return text;
}

// Many short blocks of every other kind of command, more commands than the first
// text has lines.
std::string SecondText()
{
    // Two extent lines and 20 blocks of seven commands make 142 commands. Scale, rotation and
    // sizes change from block to block, so an object that took a value from its neighbour would
    // differ.
    std::string text = "MaxNorth N35d42m0s\nMinEast E139d44m0s\n";
    for (int block = 0; block < 20; ++block) {
        text += "RefPoint N35d41m" + std::to_string(block) + "s E139d44m30s 0 " + std::to_string(block + 1) + "\n";
        text += "RotatedCall 0 0 " + std::to_string(block * 17) + "\n";
        text += "Building 0 0 0 0 " + std::to_string(10 + block) + " 21\n";
        text += "DotLine 0 0 0 40 0 -" + std::to_string(block) + "\n";
        text += "MoveTo -7 1 3\nLineTo 12\tx 9\nDrawTo 5 0 5\n\n";
    }
    return text;
}

// Reads one command of another read at every line of this one.
class StepAnotherRead : public CReadProgress {
public:
    explicit StepAnotherRead(CSceneryReader& other) : m_other(other) {}

    void OnReadStarted() override {}
    void OnReadProgress(std::uint64_t, std::uint64_t) override
    {
        // Each report is counted, but a command only if there was one left, so equal counts show
        // that the other read did not run out.
        ++reports;
        if (m_other.ReadCommand())
            ++commandsRead;
    }
    void OnReadEnded() override {}

    int reports = 0;
    int commandsRead = 0;

private:
    // Held by reference, so the other reader has to outlive this one.
    CSceneryReader& m_other;
};

TEST(SceneryReader, TwoDocumentsReadAlternatelyGiveWhatEachGivesAlone)
{
    const ScratchFile first(FirstText(), "first.txt");
    const ScratchFile second(SecondText(), "second.txt");
    CDaltrixDoc firstAlone, secondAlone;
    ASSERT_TRUE(firstAlone.OnOpenDocument(first.Path()));
    ASSERT_TRUE(secondAlone.OnOpenDocument(second.Path()));

    CDaltrixDoc firstDoc, secondDoc;
    CSceneryReader secondReader(secondDoc);
    std::error_code error;
    ASSERT_TRUE(secondReader.Open(second.Path(), error));
    StepAnotherRead stepper(secondReader);
    firstDoc.SetReadProgress(&stepper, 1);
    ASSERT_TRUE(firstDoc.OnOpenDocument(first.Path()));
    // Every line of the first file was followed by a command of the second.
    EXPECT_EQ(stepper.reports, firstAlone.m_linesRead);
    EXPECT_EQ(stepper.commandsRead, firstAlone.m_linesRead);
    secondReader.ReadToEnd();

    EXPECT_EQ(DifferenceBetween(firstDoc, firstAlone), "");
    EXPECT_EQ(DifferenceBetween(secondDoc, secondAlone), "");
}

TEST(SceneryReader, ACommandStepReadsTheBlockItOpens)
{
    const ScratchFile file(WorkedExample());
    CDaltrixDoc doc;
    CSceneryReader reader(doc);
    std::error_code error;
    ASSERT_TRUE(reader.Open(file.Path(), error));
    // The four extent lines and the RefPoint line, one a step.
    for (int line = 1; line <= 5; ++line) {
        ASSERT_TRUE(reader.ReadCommand());
        EXPECT_EQ(doc.m_linesRead, line);
    }
    ASSERT_EQ(doc.m_objects.size(), 1u);
    // Points 0 and its block up to the "/" on line 11.
    ASSERT_TRUE(reader.ReadCommand());
    EXPECT_EQ(doc.m_linesRead, 11);
    EXPECT_EQ(doc.m_objects[0]->m_pointCount, 4);
    // 3DPoly and its index line, closed back to the first index.
    ASSERT_TRUE(reader.ReadCommand());
    EXPECT_EQ(doc.m_linesRead, 13);
    EXPECT_EQ(doc.m_objects[0]->m_vertexCount, 5);

    reader.ReadToEnd();
    EXPECT_EQ(doc.m_linesRead, 18);
    EXPECT_FALSE(reader.ReadCommand());
    EXPECT_FALSE(reader.GetReadError());
}

TEST(SceneryReader, AFileThatDoesNotOpenReadsNothing)
{
    CDaltrixDoc doc;
    doc.m_linesRead = 7;
    CSceneryReader reader(doc);
    std::error_code error;
    EXPECT_FALSE(reader.Open("/nonexistent/daltrix/scenery.txt", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(reader.ReadCommand());
    EXPECT_EQ(doc.m_linesRead, 7);
}

struct LongLineCase {
    const char* name;
    std::string text;
    // The editor's line of each RefPoint line, in order.
    std::vector<int> editorLines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LongLineCase. Failures then show the case's name instead of its hundreds of characters.
void PrintTo(const LongLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorLinesOfARead : public testing::TestWithParam<LongLineCase> {};

// A command line holds 254 characters and its line feed, an index line 1022.
TEST_P(EditorLinesOfARead, RefPointLinesHaveTheirEditorsNumbers)
{
    const ScratchFile file(GetParam().text);
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    std::vector<int> editorLines;
    for (const auto& object : doc.m_objects) {
        const int line = doc.GetEditorLines().EditorLine(object->GetLineNumber());
        editorLines.push_back(line);
        EXPECT_EQ(doc.GetEditorLines().ReaderLine(line), object->GetLineNumber());
    }
    EXPECT_EQ(editorLines, GetParam().editorLines);
}

const std::string kBlock = "RefPoint N35d40m0s E139d45m0s 0 1\n";

INSTANTIATE_TEST_SUITE_P(
    LongLines, EditorLinesOfARead,
    testing::Values(
        LongLineCase{"no long line", kBlock + "DrawTo 1 0 1\n" + kBlock, {1, 3}},
        LongLineCase{"254 characters and the line feed fit", kBlock + std::string(254, 'x') + "\n" + kBlock, {1, 3}},
        LongLineCase{"255 characters read as two", kBlock + std::string(255, 'x') + "\n" + kBlock, {1, 3}},
        LongLineCase{"300 characters without a line feed at the end", kBlock + std::string(300, 'x'), {1}},
        LongLineCase{"600 characters read as three", std::string(600, 'x') + "\n" + kBlock + kBlock, {2, 3}},
        LongLineCase{"an index line of 1022 characters fits",
                     kBlock + "3DPoly\n" + std::string(1022, ' ') + "\n/\n" + kBlock,
                     {1, 5}},
        LongLineCase{"an index line of 1023 characters read as two",
                     kBlock + "3DPoly\n" + std::string(1023, ' ') + "\n/\n" + kBlock,
                     {1, 5}},
        LongLineCase{"CR LF line ends", kBlock + std::string(300, 'x') + "\r\n" + kBlock, {1, 3}}),
    CaseName());

} // namespace
