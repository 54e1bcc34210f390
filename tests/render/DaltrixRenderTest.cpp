// The program as scripts run it: exit statuses, messages, and where output goes.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

#include "CaseName.h"
#include "DaltrixDoc.h"
#include "JsonDump.h"
#include "NothingToDraw.h"
#include "ScratchFile.h"

namespace {

struct ToolRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun RunTool(const QStringList& arguments, const QString& standardOutputFile = {})
{
    QProcess process;
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    process.start(QStringLiteral(DALTRIX_RENDER), arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray Contents(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    const std::string expected = ExpectedJson(DALTRIX_TEST_DATA "/worked-example.txt");
    const ToolRun toStdout = RunTool({kWorkedExample});
    EXPECT_EQ(toStdout.status, 0);
    EXPECT_EQ(toStdout.out.toStdString(), expected);
    EXPECT_TRUE(toStdout.err.isEmpty());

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
    for (const char* name : {"map.svg", "map.png", "map.pdf"}) {
        const auto output = scratch.Folder() / name;
        const ToolRun run = RunTool({"-o", QString::fromStdString(output.string()), kWorkedExample});
        EXPECT_EQ(run.status, 0) << name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << name << ": " << run.err.toStdString();
    }
    EXPECT_TRUE(Contents(scratch.Folder() / "map.svg")
                    .startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\""));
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
        EXPECT_EQ(run.err, "daltrix-render: " + input.toLocal8Bit() + ": no drawing found\n") << c.name;
        EXPECT_EQ(QImage::fromData(Contents(output), "PNG").size(), QSize(800, 600)) << c.name;

        const ToolRun json = RunTool({input});
        EXPECT_EQ(json.status, 0) << c.name;
        EXPECT_EQ(json.out.toStdString(), ExpectedJson(file.Path().c_str())) << c.name;
        EXPECT_EQ(json.err, run.err) << c.name;
    }
}

TEST(DaltrixRender, ReportsTheSelectionOfAPick)
{
    const ToolRun run = RunTool(
        {"--scale", "10", "--size", "200x100", "--pick", "50,28", DALTRIX_TEST_DATA "/two-lines.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("\"selectedLine\":6,")) << run.out.left(200).toStdString();
}

TEST(DaltrixRender, CannotOpenGivesTheReasonAndWritesNothing)
{
    const ScratchFile scratch("earlier output", "map.json");
    const QString output = QString::fromStdString(scratch.Path());
    const auto missing = scratch.Folder() / "missing.txt";
    const std::pair<std::string, const char*> unreadable[] = {
        {missing.string(), "No such file or directory"},
        {scratch.Folder().string(), "Is a directory"},
    };
    for (const auto& [path, reason] : unreadable) {
        for (const QStringList& outputArguments : {QStringList(), QStringList({"-o", output})}) {
            const ToolRun run = RunTool(outputArguments + QStringList{QString::fromStdString(path)});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err.toStdString(), "daltrix-render: cannot open " + path + ": " + reason + "\n");
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_EQ(Contents(scratch.Path()), "earlier output");
        }
    }
    const ToolRun fresh = RunTool({"-o", QString::fromStdString((scratch.Folder() / "new.json").string()),
                                   QString::fromStdString(missing.string())});
    EXPECT_EQ(fresh.status, 1);
    EXPECT_FALSE(std::filesystem::exists(scratch.Folder() / "new.json"));
}

TEST(DaltrixRender, BadOptionsExitWithStatus2)
{
    const ScratchFile scratch("", "unused");
    const QString output = QString::fromStdString((scratch.Folder() / "map.json").string());
    for (const QStringList& arguments : {QStringList{"--size", "0x0", "-o", output, kWorkedExample},
                                         QStringList{"--frobnicate", kWorkedExample}, QStringList{}}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("daltrix-render: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("\n"));
        EXPECT_EQ(run.err.count('\n'), 1);
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.Folder() / "map.json"));
}

struct MistakeCase {
    const char* name;
    QStringList arguments; // OUT stands for an output in a scratch folder, MISSING for a file that is not there
    int status;
    std::string message;
};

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
    const QString output = QString::fromStdString((scratch.Folder() / "map.out").string());
    const QString missing = QString::fromStdString((scratch.Folder() / "missing.txt").string());
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments.append(argument == "OUT" ? output : argument == "MISSING" ? missing : argument);
    std::string message = GetParam().message;
    for (const auto& [name, path] : {std::pair{"OUT", output}, std::pair{"MISSING", missing}}) {
        if (const auto at = message.find(name); at != std::string::npos)
            message.replace(at, std::string(name).size(), path.toStdString());
    }

    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.err.toStdString(), "daltrix-render: " + message + "\n");
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(output.toStdString()));
}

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
    const ToolRun run = RunTool({"--format", "PNG", "-o", output, kWorkedExample});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage::fromData(Contents(output.toStdString()), "PNG").size(), QSize(800, 600));
}

TEST(DaltrixRender, ShowsHelp)
{
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--format", "--output", "--size", "--scale", "--origin", "--pick", "FILE"})
        EXPECT_TRUE(run.out.contains(option)) << option;
}

TEST(DaltrixRender, AFailedWriteIsReported)
{
    const ToolRun full = RunTool({kWorkedExample}, QStringLiteral("/dev/full"));
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "daltrix-render: cannot write standard output: No space left on device\n");

    const ScratchFile scratch("", "unused");
    const QString output = QString::fromStdString((scratch.Folder() / "no-such-folder" / "map.json").string());
    const ToolRun missingFolder = RunTool({"-o", output, kWorkedExample});
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_TRUE(missingFolder.err.startsWith("daltrix-render: cannot write " + output.toUtf8() + ": "))
        << missingFolder.err.toStdString();
}

} // namespace
