// The program as scripts run it: exit statuses, messages, and where output goes.

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

#include "export/MapExport.h"
#include "map/DrawingBounds.h"
#include "map/MapPlacement.h"
#include "model/document/DaltrixDoc.h"
#include "tests/render/ToolRun.h"
#include "tests/support/CaseName.h"
#include "tests/support/NothingToDraw.h"
#include "tests/support/ScratchFile.h"
#include "tools/render/JsonDump.h"

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file. A test that must
// tell the two apart asks std::filesystem::exists instead.
QByteArray Contents(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document is read and written here in the test's own process, by the same CDaltrixDoc and
// WriteJson that the headers offer. The tool's output is held against the library's, not against
// stored text, so a change to the JSON layout needs no edit here. A file that fails to open fails
// the test but still returns text.
std::string ExpectedJson(const char* path)
{
    CDaltrixDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(path));
    std::ostringstream out;
    WriteJson(out, doc);
    return out.str();
}

const QString kWorkedExample = QStringLiteral(DALTRIX_TEST_DATA "/worked-example.txt");

TEST(DaltrixRender, WritesToStandardOutputOrTheNamedFile)
{
    // The text is compared byte for byte with both runs, so the two ways out must yield the same
    // JSON.
    const std::string expected = ExpectedJson(DALTRIX_TEST_DATA "/worked-example.txt");
    const ToolRun toStdout = RunTool({kWorkedExample});
    EXPECT_EQ(toStdout.status, 0);
    EXPECT_EQ(toStdout.out.toStdString(), expected);
    EXPECT_TRUE(toStdout.err.isEmpty());

    // ScratchFile takes the contents first and the file name second. The folder is what is wanted
    // here; the file in it is a filler.
    const ScratchFile scratch("", "unused");
    const auto output = scratch.Folder() / "map.json";
    const ToolRun toFile = RunTool({"-o", QString::fromStdString(output.string()), kWorkedExample});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_TRUE(toFile.out.isEmpty());
    EXPECT_TRUE(toFile.err.isEmpty());
    EXPECT_EQ(Contents(output).toStdString(), expected);
}

TEST(DaltrixRender, WritesTheMapInTheFormatOfTheOutputName)
{
    const ScratchFile scratch("", "unused");
    // No --format is given, so the ending of the name alone has to choose between the three
    // writers.
    for (const char* name : {"map.svg", "map.png", "map.pdf"}) {
        const auto output = scratch.Folder() / name;
        const ToolRun run = RunTool({"-o", QString::fromStdString(output.string()), kWorkedExample});
        EXPECT_EQ(run.status, 0) << name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << name << ": " << run.err.toStdString();
    }
    // Each format is proved by what marks it: the opening tag for SVG, a successful decoding for
    // PNG, the signature for PDF. No --size was given, so 800 by 600 is the size the tool takes by
    // itself.
    EXPECT_TRUE(Contents(scratch.Folder() / "map.svg")
                    .startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\""));
    // An image that cannot be decoded is null and measures 0 by 0, so this one comparison also
    // catches a file that is absent or is no PNG.
    EXPECT_EQ(QImage::fromData(Contents(scratch.Folder() / "map.png"), "PNG").size(), QSize(800, 600));
    EXPECT_TRUE(Contents(scratch.Folder() / "map.pdf").startsWith("%PDF-"));
}

// A file read whole but without a single object is written as any other, with
// a word on the error stream that nothing was found to draw.
TEST(DaltrixRender, SaysSoWhenAFileHoldsNothingToDraw)
{
    for (const NothingToDraw& c : NothingToDrawFiles()) {
        const ScratchFile file(c.bytes, "nothing.txt");
        const QString input = QString::fromStdString(file.Path());
        const auto output = file.Folder() / "map.png";
        const ToolRun run = RunTool({"-o", QString::fromStdString(output.string()), input});
        EXPECT_EQ(run.status, 0) << c.name;
        // The whole error stream is compared, so a second message would fail here too. Status 0
        // above makes this a remark and not a failure.
        EXPECT_EQ(run.err, "daltrix-render: " + input.toLocal8Bit() + ": no drawing found\n") << c.name;
        EXPECT_EQ(QImage::fromData(Contents(output), "PNG").size(), QSize(800, 600)) << c.name;

        // Without -o the JSON takes standard output while the remark stays on the error stream, so
        // a script can parse the one without stripping the other.
        const ToolRun json = RunTool({input});
        EXPECT_EQ(json.status, 0) << c.name;
        EXPECT_EQ(json.out.toStdString(), ExpectedJson(file.Path().c_str())) << c.name;
        EXPECT_EQ(json.err, run.err) << c.name;
    }
}

TEST(DaltrixRender, ReportsTheSelectionOfAPick)
{
    // The pick depends on the two options before it: at 10 metres to the pixel a map of 200 by 100
    // spans 2000 by 1000 metres. Another scale or size would put another part of the drawing at
    // 50,28.
    const ToolRun run = RunTool(
        {"--scale", "10", "--size", "200x100", "--pick", "50,28", DALTRIX_TEST_DATA "/two-lines.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("\"selectedLine\":6,")) << run.out.left(200).toStdString();
}

// --fit places the map as the viewer's whole-drawing view does for a view of
// the map's size; without a drawing or a declared extent the map stays where it
// opens.
TEST(DaltrixRender, FitShowsTheWholeDrawingAsTheViewerDoes)
{
    // This repeats in the test's process the steps that --fit has to take. The origin goes into
    // the placement before ShowWholeDrawing, because a file with nothing to fit keeps the
    // placement it was given, here the file's origin at 1000 metres to the pixel.
    const auto expected = [](const char* path, CSize size) {
        CDaltrixDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(path));
        CMapPlacement placement{0.0, 0.0, 1000.0};
        doc.GetOrigin(placement.m_originLat, placement.m_originLon);
        ShowWholeDrawing(doc.GetContents(), placement, size);
        std::ostringstream out;
        WriteSvg(out, doc, placement, size, false);
        return out.str();
    };
    const ScratchFile bare("; nothing to draw\nRefPoint N1d0m0s E1d0m0s 0 1.0\n");
    // The sizes differ in shape on purpose of coverage: 1001 by 77 is thirteen times as wide as it
    // is high, and both numbers are odd, so the middle falls on half a pixel each way.
    for (const auto& [path, size] : {std::pair{DALTRIX_TEST_DATA "/worked-example.txt", CSize{400, 300}},
                                     {DALTRIX_TEST_DATA "/two-lines.txt", CSize{1001, 77}},
                                     {bare.Path().c_str(), CSize{800, 600}}}) {
        const QString sizeText = QStringLiteral("%1x%2").arg(size.cx).arg(size.cy);
        const ToolRun run = RunTool({"--fit", "--size", sizeText, "--format", "svg", path});
        EXPECT_EQ(run.status, 0) << path << ": " << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), expected(path, size)) << path;
    }
    // With nothing to fit, the option must change no byte of the output.
    EXPECT_EQ(RunTool({"--fit", "--format", "svg", QString::fromStdString(bare.Path())}).out,
              RunTool({"--format", "svg", QString::fromStdString(bare.Path())}).out);

    // The drawing lies wholly within the map and fills half of it at least.
    const ToolRun fitted = RunTool({"--fit", "--size", "400x300", "--format", "svg", kWorkedExample});
    // The bounds start inside out, so that the first point found replaces all four. Were no point
    // found, right - left would stay at -1 - 400 = -401 and bottom - top at -301, and the last
    // check of this test would fail.
    int left = 400, top = 300, right = -1, bottom = -1;
    // The minus sign is let in so that a point left of the map or above it is read and caught by
    // the checks below, not passed over.
    const QRegularExpression point("[ML](-?\\d+) (-?\\d+)");
    for (const auto& match : point.globalMatch(QString::fromUtf8(fitted.out))) {
        left = std::min(left, match.captured(1).toInt());
        top = std::min(top, match.captured(2).toInt());
        right = std::max(right, match.captured(1).toInt());
        bottom = std::max(bottom, match.captured(2).toInt());
    }
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    EXPECT_LT(right, 400);
    EXPECT_LT(bottom, 300);
    // One direction is enough, 200 of 400 pixels across or 150 of 300 down, because a long thin
    // drawing fills the map one way and leaves the other nearly empty.
    EXPECT_TRUE(right - left >= 200 || bottom - top >= 150) << left << "," << top << " to " << right << "," << bottom;
}

// Only --scale-bar puts the viewer's scale bar on a map.
TEST(DaltrixRender, DrawsTheScaleBarOnlyWhenAsked)
{
    const ScratchFile scratch("", "unused");
    const QString plain = QString::fromStdString((scratch.Folder() / "plain.png").string());
    const QString barred = QString::fromStdString((scratch.Folder() / "barred.png").string());
    // These are ASSERTs because the images below are read from the files that the two runs write.
    // Without them the pixel checks would say nothing about the bar.
    ASSERT_EQ(RunTool({"-o", plain, kWorkedExample}).status, 0);
    ASSERT_EQ(RunTool({"--scale-bar", "-o", barred, kWorkedExample}).status, 0);
    const QImage withoutBar = QImage::fromData(Contents(plain.toStdString()), "PNG");
    const QImage withBar = QImage::fromData(Contents(barred.toStdString()), "PNG");
    // The pixel lies inside the bar that the SVG check below spells out: x from 10 to 106 and y
    // from 588 to 589. The same pixel is read from both images, so the option is the one thing
    // that can have darkened it.
    EXPECT_EQ(withoutBar.pixelColor(60, 589), QColor(Qt::white));
    EXPECT_EQ(withBar.pixelColor(60, 589), QColor(Qt::black));

    // 100 km at the latitude of the map's centre, 300 km south of the origin,
    // where a pixel of the drawing stands for less ground east-west.
    const ToolRun svg = RunTool({"--scale-bar", "--format", "svg", kWorkedExample});
    // 100 km drawn 97 pixels wide comes to about 1031 metres of ground for each pixel. The bar
    // ends at y 590, ten pixels above the lower edge of a map 600 high.
    EXPECT_TRUE(svg.out.contains("<rect x=\"10\" y=\"588\" width=\"97\" height=\"2\" fill=\"#000000\"/>"))
        << svg.out.toStdString();
    EXPECT_TRUE(svg.out.contains(">100 km</text>")) << svg.out.toStdString();
    const ToolRun noBar = RunTool({"--format", "svg", kWorkedExample});
    EXPECT_FALSE(noBar.out.contains("<text"));
    // A map without the bar still holds one rect of its own, so the rects are counted and not
    // merely looked for.
    EXPECT_EQ(noBar.out.count("<rect"), 1);
}

// --select-line selects the block that holds the line, as the viewer's go to
// line does; a line before the first block selects nothing and says so.
TEST(DaltrixRender, SelectsTheBlockThatHoldsALine)
{
    for (const auto& [line, selected] : {std::pair{"15", "15"}, {"16", "15"}, {"18", "15"}, {"5", "5"}}) {
        const ToolRun run = RunTool({"--select-line", line, kWorkedExample});
        EXPECT_EQ(run.status, 0) << line;
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QByteArray("\"selectedLine\":") + selected + ',')) << line;
    }
    const ToolRun before = RunTool({"--select-line", "4", kWorkedExample});
    EXPECT_EQ(before.status, 0);
    EXPECT_EQ(before.err.toStdString(),
              "daltrix-render: " + kWorkedExample.toStdString()
                  + ": line 4 comes before the first RefPoint line: nothing is selected\n");
    EXPECT_TRUE(before.out.contains("\"selectedLine\":-1,"));

    // The pictures have no selectedLine to look for, so the red stroke has to show that the
    // selection reached the drawing.
    const ToolRun drawn = RunTool({"--select-line", "6", "--format", "svg", kWorkedExample});
    EXPECT_TRUE(drawn.out.contains("stroke=\"#ff0000\"")) << drawn.out.toStdString();

    const ScratchFile empty("");
    const ToolRun none = RunTool({"--select-line", "1", QString::fromStdString(empty.Path())});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err.toStdString(), "daltrix-render: invalid --select-line '1': " + empty.Path() + " has 0 lines\n");
    EXPECT_TRUE(none.out.isEmpty());
}

TEST(DaltrixRender, CannotOpenGivesTheReasonAndWritesNothing)
{
    // The scratch file plays the result of an earlier run. It bears the name given to -o below,
    // and a failed run must leave it as it was.
    const ScratchFile scratch("earlier output", "map.json");
    const QString output = QString::fromStdString(scratch.Path());
    const auto missing = scratch.Folder() / "missing.txt";
    // The reasons are the system's own texts for these two errors, so the comparison holds where
    // the system words them this way in English.
    const std::pair<std::string, const char*> unreadable[] = {
        {missing.string(), "No such file or directory"},
        {scratch.Folder().string(), "Is a directory"},
    };
    for (const auto& [path, reason] : unreadable) {
        // Both unreadable paths are tried with and without -o, four runs in all. The check of the
        // earlier output has its weight in the runs that name that file as their output.
        for (const QStringList& outputArguments : {QStringList(), QStringList({"-o", output})}) {
            const ToolRun run = RunTool(outputArguments + QStringList{QString::fromStdString(path)});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err.toStdString(), "daltrix-render: cannot open " + path + ": " + reason + "\n");
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_EQ(Contents(scratch.Path()), "earlier output");
        }
    }
    // Here the output does not exist beforehand. Opening it before the input has been read would
    // leave an empty file behind, which the check below rules out.
    const ToolRun fresh = RunTool({"-o", QString::fromStdString((scratch.Folder() / "new.json").string()),
                                   QString::fromStdString(missing.string())});
    EXPECT_EQ(fresh.status, 1);
    EXPECT_FALSE(std::filesystem::exists(scratch.Folder() / "new.json"));
}

TEST(DaltrixRender, BadOptionsExitWithStatus2)
{
    const ScratchFile scratch("", "unused");
    const QString output = QString::fromStdString((scratch.Folder() / "map.json").string());
    // Three kinds of misuse: a value out of range, an option that does not exist, and no arguments
    // at all. The first names a good input and output, so nothing but the size can stop it.
    for (const QStringList& arguments : {QStringList{"--size", "0x0", "-o", output, kWorkedExample},
                                         QStringList{"--frobnicate", kWorkedExample}, QStringList{}}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("daltrix-render: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("\n"));
        // Together with the check of the ending, this holds the message to one line, which a
        // script can log as it stands.
        EXPECT_EQ(run.err.count('\n'), 1);
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.Folder() / "map.json"));
}

struct MistakeCase {
    const char* name;
    QStringList arguments; // OUT stands for an output in a scratch folder, MISSING for a file that is not there
    // 1 stands for an input that cannot be opened and 2 for a command line that is wrong,
    // including a line number the file does not have.
    int status;
    // Written without the leading program name and the closing newline, which the test adds. OUT
    // and MISSING may stand here too and are replaced as in the arguments.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MistakeCase. Without it a failing case would be printed as raw bytes. The arguments appear with
// their placeholders, not with the scratch paths.
void PrintTo(const MistakeCase& mistake, std::ostream* out)
{
    *out << mistake.arguments.join(' ').toStdString();
}

class DaltrixRenderMistakes : public testing::TestWithParam<MistakeCase> {};

// An output name that tells no format is told last: the first other mistake is
// what the user hears of, and nothing is written.
TEST_P(DaltrixRenderMistakes, TellTheFirstMistakeAndWriteNothing)
{
    const ScratchFile scratch("", "unused");
    // The ending .out belongs to no format, so a case that gives no --format with it also carries
    // the mistake that is to be told last.
    const QString output = QString::fromStdString((scratch.Folder() / "map.out").string());
    const QString missing = QString::fromStdString((scratch.Folder() / "missing.txt").string());
    QStringList arguments;
    // An argument is replaced only when it is the placeholder as a whole; text that merely
    // contains OUT goes through unchanged.
    for (const QString& argument : GetParam().arguments)
        arguments.append(argument == "OUT" ? output : argument == "MISSING" ? missing : argument);
    std::string message = GetParam().message;
    for (const auto& [name, path] : {std::pair{"OUT", output}, std::pair{"MISSING", missing}}) {
        // In the message the placeholder stands amid other words, so it is searched for, and the
        // first one found is replaced. "cannot open MISSING: ..." thus names the scratch path, and
        // a message without a placeholder stays as it is.
        if (const auto at = message.find(name); at != std::string::npos)
            message.replace(at, std::string(name).size(), path.toStdString());
    }

    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.err.toStdString(), "daltrix-render: " + message + "\n");
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(output.toStdString()));
}

// The cases fix the order of the checks. A bad scale with a missing input ends with 2, so option
// values come before the input; a missing input with an untold format ends with 1, so the input
// comes before the format. The pixel limit is a rule of its own, since 32767 by 32767 would make
// 1073676289 pixels. Seventy minutes are refused, not carried over to 39 degrees 10 minutes.
INSTANTIATE_TEST_SUITE_P(
    Table, DaltrixRenderMistakes,
    testing::Values(
        MistakeCase{
            "SizeBeforeAnUntoldFormat",
            {"-o", "OUT", "--size", "0x0", kWorkedExample},
            2,
            "invalid --size '0x0': width and height are whole numbers from 1 to 32767, such as 800x600, and together "
            "at most 67108864 pixels"},
        MistakeCase{"ScaleBeforeAnUntoldFormat",
                    {"-o", "OUT", "--scale", "-1", kWorkedExample},
                    2,
                    "invalid --scale '-1': the metres per pixel are a positive number, such as 250"},
        MistakeCase{"MissingInputBeforeAnUntoldFormat",
                    {"-o", "OUT", "MISSING"},
                    1,
                    "cannot open MISSING: No such file or directory"},
        MistakeCase{"ScaleBeforeAMissingInput",
                    {"-o", "OUT", "--scale", "-1", "MISSING"},
                    2,
                    "invalid --scale '-1': the metres per pixel are a positive number, such as 250"},
        MistakeCase{"NoInput", {"-o", "OUT"}, 2, "no scenery file given"},
        MistakeCase{"UntoldFormat",
                    {"-o", "OUT", kWorkedExample},
                    2,
                    "cannot tell the format from the name 'OUT': give --format"},
        MistakeCase{
            "LatitudeBeyondThePole",
            {"--origin", "N95d0m0s,E0d0m0s", kWorkedExample},
            2,
            "invalid --origin 'N95d0m0s,E0d0m0s': a latitude is at most 90 degrees and a longitude at most 180, with "
            "minutes and seconds below 60"},
        MistakeCase{"LinePastTheEnd",
                    {"--select-line", "19", "--format", "png", "-o", "OUT", kWorkedExample},
                    2,
                    "invalid --select-line '19': " + kWorkedExample.toStdString() + " has 18 lines"},
        MistakeCase{
            "SeventyMinutes",
            {"--origin", "N38d70m0s,E0d0m0s", "-o", "OUT", kWorkedExample},
            2,
            "invalid --origin 'N38d70m0s,E0d0m0s': a latitude is at most 90 degrees and a longitude at most 180, "
            "with minutes and seconds below 60"}),
    CaseName());

TEST(DaltrixRender, TakesTheFormatInAnyCase)
{
    const ScratchFile scratch("", "unused");
    const QString output = QString::fromStdString((scratch.Folder() / "map.out").string());
    // The name map.out tells no format, so the capitals in PNG must be understood for the run to
    // succeed at all.
    const ToolRun run = RunTool({"--format", "PNG", "-o", output, kWorkedExample});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage::fromData(Contents(output.toStdString()), "PNG").size(), QSize(800, 600));
}

TEST(DaltrixRender, ShowsHelp)
{
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    // Just the names are looked for, so the help may be reworded freely as long as each of them
    // still occurs.
    for (const char* option : {"--format", "--output", "--size", "--scale", "--origin", "--fit", "--pick",
                               "--select-line", "--scale-bar", "FILE"})
        EXPECT_TRUE(run.out.contains(option)) << option;
    EXPECT_TRUE(run.out.contains("3 the output cannot be written")) << run.out.toStdString();
}

// A write that fails ends with status 3, of its own, and the reason.
TEST(DaltrixRender, AFailedWriteIsReported)
{
    // The second argument sends the tool's standard output to /dev/full, a Linux device that opens
    // normally and refuses each write for want of space. Output may sit in a buffer until it is
    // flushed, so the tool has to look at the result of the flush as well to end with 3.
    const ToolRun full = RunTool({kWorkedExample}, QStringLiteral("/dev/full"));
    EXPECT_EQ(full.status, 3);
    EXPECT_EQ(full.err, "daltrix-render: cannot write standard output: No space left on device\n");

    const ScratchFile scratch("", "unused");
    // The folder is not there, so the output cannot even be created. That still counts as a failed
    // write with status 3, apart from the 1 of an input that cannot be opened.
    const QString output = QString::fromStdString((scratch.Folder() / "no-such-folder" / "map.json").string());
    const ToolRun missingFolder = RunTool({"-o", output, kWorkedExample});
    EXPECT_EQ(missingFolder.status, 3);
    EXPECT_TRUE(missingFolder.err.startsWith("daltrix-render: cannot write " + output.toUtf8() + ": "))
        << missingFolder.err.toStdString();
}

} // namespace

namespace {

// Line 4 misspells DrawTo; line 5 has a word that is no number; line 6 lacks
// an operand.
const std::string kProblemFile = "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\nDrawto 1 0 1\n"
                                 "DrawTo x 0 1\nDrawTo 1 0\n";

TEST(DaltrixRenderCheck, WritesEachProblemAsACompilerWarning)
{
    const ScratchFile file(kProblemFile, "broken.txt");
    const QString path = QString::fromStdString(file.Path());
    const ToolRun run = RunTool({"--check", path});
    // Status 4 says that the check ran and found something, which a script can tell from a run
    // that failed.
    EXPECT_EQ(run.status, 4);
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    // An ASSERT, because the lines are indexed below and a shorter list would be read past its
    // end.
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_EQ(lines[0],
              path
                  + ":4:1: warning: 'Drawto' is no command word, so the line is ignored: did you mean "
                    "'DrawTo'? [misspelt-command]");
    // Columns count from 1: DrawTo takes 1 to 6, the space 7, and so x stands at 8.
    EXPECT_EQ(lines[1], path + ":5:8: warning: 'x' is not a number and reads as 0 [not-a-number]");
    // A word that is absent has no place, so the column is left out after the line number. The
    // command word counts as word 1, which makes the missing north value word 4.
    EXPECT_EQ(lines[2],
              path
                  + ":6: warning: DrawTo has no word 4, which reads as 0: the words are read as 'DrawTo east up "
                    "north' [missing-operand]");
    // The warnings go to standard output and the count to the error stream, so the count never
    // mixes with the lines a program would parse.
    EXPECT_EQ(run.err, "daltrix-render: " + path.toUtf8() + ": 3 problems\n");

    // The same file cut down to its first fault, to see the count written in the singular.
    const ScratchFile one("RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\nDrawto 1 0 1\n");
    const ToolRun single = RunTool({"--check", QString::fromStdString(one.Path())});
    EXPECT_EQ(single.err, "daltrix-render: " + QByteArray(one.Path().c_str()) + ": 1 problem\n");
}

// Line 3 holds a tab and two full-width digits before its faults.
TEST(DaltrixRenderCheck, CountsColumnsInTheUnitAsked)
{
    const ScratchFile file("RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo\t\uff12\uff10 x 1\n");
    const QString path = QString::fromStdString(file.Path());
    // DrawTo and the tab fill characters 1 to 7, so the digits start at character 8 and x is
    // character 11. In UTF-8 each digit takes 3 bytes, which moves x to byte 15. On the screen the
    // tab runs on to column 9 and each digit is 2 wide, which puts x at 14. The case without
    // options shows that display is the default.
    const struct {
        QStringList options;
        QString columns;
    } cases[] = {
        {{}, "3:9 3:14"},
        {{"--column-unit", "display"}, "3:9 3:14"},
        {{"--column-unit=byte"}, "3:8 3:15"},
        {{"--column-unit", "character"}, "3:8 3:11"},
    };
    for (const auto& unitCase : cases) {
        const ToolRun run = RunTool(QStringList{"--check"} + unitCase.options + QStringList{path});
        QStringList places;
        // The path is cut off by its length, together with the colon after it, so a colon within
        // the path could not upset the split. "3:9: warning: ..." is then reduced to "3:9".
        for (const QString& line : QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts))
            places << line.mid(path.size() + 1).section(':', 0, 1);
        EXPECT_EQ(places.join(' '), unitCase.columns) << unitCase.options.join(' ').toStdString();
    }
    // The first names a unit that does not exist; the second names a good one but lacks --check,
    // without which the option is refused.
    for (const QStringList& wrong :
         {QStringList{"--check", "--column-unit", "screen", path}, QStringList{"--column-unit", "byte", path}}) {
        const ToolRun run = RunTool(wrong);
        EXPECT_EQ(run.status, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(DaltrixRenderCheck, TellsCleanUnreadableAndWrongRunsApartByStatus)
{
    const ToolRun clean = RunTool({"--check", kWorkedExample});
    EXPECT_EQ(clean.status, 0);
    EXPECT_TRUE(clean.out.isEmpty());
    // A file without faults still gets its line on the error stream, while standard output stays
    // empty.
    EXPECT_EQ(clean.err, "daltrix-render: " + kWorkedExample.toUtf8() + ": no problems\n");

    // The file that cannot be read does not keep the other from being checked.
    const ScratchFile file(kProblemFile);
    const QString missing = QString::fromStdString((file.Folder() / "missing.txt").string());
    const ToolRun unreadable = RunTool({"--check", missing, QString::fromStdString(file.Path())});
    // The second file has problems, which alone would give 4. The file that cannot be read
    // outranks them, so the status is 1, and the three warnings are written all the same.
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.out.count('\n'), 3);
    EXPECT_TRUE(unreadable.err.startsWith("daltrix-render: cannot open " + missing.toUtf8() + ": "));

    // --check needs at least one file, and it does not go together with -o or --format, even when
    // their values are good.
    for (const QStringList& wrong : {QStringList{"--check"}, QStringList{"--check", "-o", "x.json", kWorkedExample},
                                     QStringList{"--check", "--format", "svg", kWorkedExample}}) {
        const ToolRun run = RunTool(wrong);
        EXPECT_EQ(run.status, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(DaltrixRenderCheck, TheJsonListsTheProblems)
{
    const ScratchFile file(kProblemFile);
    const ToolRun run = RunTool({QString::fromStdString(file.Path())});
    // Without --check the same faults leave the status at 0: the map is written and the problems
    // are part of the data.
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.indexOf(",\n\"problems\":[{\"line\":4,\"column\":1,\"byteColumn\":1,\"characterColumn\":1,"
                              "\"kind\":\"misspelt-command\",\"message\":"
                              "\"'Drawto' is no command word, so the line is ignored: did you mean 'DrawTo'?\"},"),
              -1)
        << run.out.toStdString();
    // JSON keeps the column keys even where a word is missing. Since columns count from 1, the 0
    // in each of them cannot be taken for a place.
    EXPECT_NE(run.out.indexOf("{\"line\":6,\"column\":0,\"byteColumn\":0,\"characterColumn\":0,"
                              "\"kind\":\"missing-operand\""),
              -1);
}

} // namespace
