// The program as scripts run it: exit statuses, messages, and where output goes.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

#include "DaltrixDoc.h"
#include "JsonDump.h"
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
    EXPECT_TRUE(Contents(scratch.Folder() / "map.svg").startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\""));
    EXPECT_EQ(QImage::fromData(Contents(scratch.Folder() / "map.png"), "PNG").size(), QSize(800, 600));
    EXPECT_TRUE(Contents(scratch.Folder() / "map.pdf").startsWith("%PDF-"));
}

TEST(DaltrixRender, ReportsTheSelectionOfAPick)
{
    const ToolRun run = RunTool({"--scale", "10", "--size", "200x100", "--pick", "50,28", DALTRIX_TEST_DATA "/two-lines.txt"});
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
