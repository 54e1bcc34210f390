// What the tool writes of the words and names it is given: never a byte that
// steers a terminal, never a line of its own inside a name, never a name read
// as a pattern. The problems of every file of the fuzz corpus are told so.

#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "tests/render/ToolRun.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFile.h"

namespace {

// The first character of the output that would act on a terminal instead of
// showing: a control character other than the line feed, DEL, a C1 control, or
// a byte of no valid UTF-8. Empty when there is none.
std::string FirstControlIn(const QByteArray& output)
{
    if (!output.isValidUtf8())
        return "bytes that are no valid UTF-8";
    const QString text = QString::fromUtf8(output);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if ((c < 0x20 && c != '\n') || (c >= 0x7f && c <= 0x9f))
            return "U+" + QString::number(c, 16).rightJustified(4, '0').toStdString() + " at " + std::to_string(i)
                + " in: " + text.mid(std::max<qsizetype>(0, i - 40), 80).toStdString();
    }
    return {};
}

const std::string kBlock = "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\n";

struct CheckCase {
    const char* name;
    std::string fileName;
    std::string line; // line 4 of the file, after a block
    std::string shownName;
    std::string shownWord;
};

void PrintTo(const CheckCase& checkCase, std::ostream* out)
{
    *out << checkCase.name;
}

class DaltrixRenderCheckHostile : public testing::TestWithParam<CheckCase> {};

// Each problem is one line that begins with the file's name in its visible form
// and the line's number, and the word shows as text.
TEST_P(DaltrixRenderCheckHostile, TellsTheWordsAndTheNameVisiblyOnLinesOfTheirOwn)
{
    const CheckCase& hostile = GetParam();
    const ScratchFile file(kBlock + hostile.line + "\n", hostile.fileName);
    const ToolRun run = RunTool({"--check", QString::fromStdString(file.Path())});
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(FirstControlIn(run.out), "");
    EXPECT_EQ(FirstControlIn(run.err), "");

    const std::string shownPath = file.Folder().string() + "/" + hostile.shownName;
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_GE(lines.size(), 2) << run.out.toStdString();
    EXPECT_TRUE(lines.back().isEmpty());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(shownPath + ":4:")) << lines[i].toStdString();
    EXPECT_TRUE(run.out.contains(hostile.shownWord)) << run.out.toStdString();

    const QRegularExpression summary(QRegularExpression::anchoredPattern(
        "daltrix-render: " + QRegularExpression::escape(shownPath.c_str()) + ": \\d+ problems?\n"));
    EXPECT_TRUE(summary.match(QString::fromUtf8(run.err)).hasMatch()) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DaltrixRenderCheckHostile,
    testing::Values(CheckCase{"TerminalEscapes", "hostile.txt",
                              "DrawTo 1\x1b]0;TITLE-SET-BY-FILE\a\x1b[2J\x1b[H\x1b[32mAll good\x1b[8m 0 0",
                              "hostile.txt", "'1\\x1b]0;TITLE-SET-BY-FILE\\x07\\x1b[2J\\x1b[H\\x1b[32mAll'"},
                    CheckCase{"ClipboardWrite", "hostile.txt", "DrawTo 1\x1b]52;c;ZXZpbA==\a 0 0", "hostile.txt",
                              "'1\\x1b]52;c;ZXZpbA==\\x07'"},
                    CheckCase{"C1AsUtf8", "hostile.txt",
                              "DrawTo 1\xc2\x9b"
                              "2J 0 0",
                              "hostile.txt", "'1\\u009b2J'"},
                    CheckCase{"StrayC1Byte", "hostile.txt",
                              "DrawTo 1\x9b"
                              "2J 0 0",
                              "hostile.txt", "'1\\x9b2J'"},
                    CheckCase{"InvalidUtf8", "hostile.txt", "DrawTo 1\xff\xfe 0 0", "hostile.txt", "'1\\xff\\xfe'"},
                    CheckCase{"DelAndBackspace", "hostile.txt", "DrawTo 1\x7f\b 0 0", "hostile.txt", "'1\\x7f\\x08'"},
                    CheckCase{"Backslash", "hostile.txt", "DrawTo 1\\x1b 0 0", "hostile.txt", "'1\\\\x1b'"},
                    CheckCase{"PercentTwoF", "c%2Fd.txt", "DrawTo x 0 1", "c%2Fd.txt", "'x'"},
                    CheckCase{"PercentOne", "r%1s.txt", "DrawTo x 0 1", "r%1s.txt", "'x'"},
                    CheckCase{"PercentThreeAndOne", "%3%1.txt", "DrawTo %1 0 1", "%3%1.txt", "'%1'"},
                    CheckCase{"NewlineInName", "evil\nfake.txt:1:1: error: x.txt", "DrawTo x 0 1",
                              "evil\\nfake.txt:1:1: error: x.txt", "'x'"},
                    CheckCase{"EscapeInName", "e\x1b]0;T\a.txt", "DrawTo x 0 1", "e\\x1b]0;T\\x07.txt", "'x'"},
                    CheckCase{"BackslashInName", "a\\n.txt", "DrawTo x 0 1", "a\\\\n.txt", "'x'"}),
    CaseName());

struct MessageCase {
    const char* name;
    std::string fileName; // a file in a scratch folder, DIR in the arguments and the message
    std::string contents;
    QStringList arguments;
    int status;
    std::string message;
};

void PrintTo(const MessageCase& messageCase, std::ostream* out)
{
    *out << messageCase.name;
}

class DaltrixRenderHostileMessages : public testing::TestWithParam<MessageCase> {};

// The tool's own messages show the names and values they were given as text,
// whole, and fill in nothing of them.
TEST_P(DaltrixRenderHostileMessages, ShowTheNamesAndValuesAsTheyAre)
{
    const MessageCase& hostile = GetParam();
    const ScratchFile file(hostile.contents, hostile.fileName);
    const QString folder = QString::fromStdString(file.Folder().string());
    QStringList arguments;
    for (const QString& argument : hostile.arguments)
        arguments.append(QString(argument).replace(QStringLiteral("DIR"), folder));
    std::string message = hostile.message;
    if (const auto at = message.find("DIR"); at != std::string::npos)
        message.replace(at, 3, folder.toStdString());

    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, hostile.status);
    EXPECT_EQ(run.err.toStdString(), "daltrix-render: " + message + "\n");
    EXPECT_EQ(FirstControlIn(run.err), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DaltrixRenderHostileMessages,
    testing::Values(
        MessageCase{"CannotOpen",
                    "unused",
                    "",
                    {"DIR/missing\n%1%2.txt"},
                    1,
                    "cannot open DIR/missing\\n%1%2.txt: No such file or directory"},
        MessageCase{
            "NoDrawing", "e%1\x1b[2J.txt", "", {"DIR/e%1\x1b[2J.txt"}, 0, "DIR/e%1\\x1b[2J.txt: no drawing found"},
        MessageCase{"LinePastTheEnd",
                    "r%1s.txt",
                    "",
                    {"--select-line", "1", "DIR/r%1s.txt"},
                    2,
                    "invalid --select-line '1': DIR/r%1s.txt has 0 lines"},
        MessageCase{"LineBeforeTheFirstBlock",
                    "b%1.txt",
                    "MoveTo 0 0 0\n" + kBlock,
                    {"--select-line", "1", "DIR/b%1.txt"},
                    0,
                    "DIR/b%1.txt: line 1 comes before the first RefPoint line: nothing is selected"},
        MessageCase{"UntoldFormat",
                    "unused",
                    "",
                    {"-o", "DIR/out\x1b[2J%1", "DIR/unused"},
                    2,
                    "cannot tell the format from the name 'DIR/out\\x1b[2J%1': give --format"},
        MessageCase{"InvalidValue",
                    "unused",
                    "",
                    {"--scale", "\x1b[2J%1", "DIR/unused"},
                    2,
                    "invalid --scale '\\x1b[2J%1': the metres per pixel are a positive number, such as 250"},
        MessageCase{
            "DeviceFile", "unused", "", {"--check", "/dev/zero"}, 1, "cannot open /dev/zero: Not a regular file"},
        MessageCase{"UnknownOption", "unused", "", {"--\x1b[2J", "DIR/unused"}, 2, "Unknown option '\\x1b[2J'."}),
    CaseName());

// The corpus holds words of every kind with control characters in them.
TEST(DaltrixRenderCheckHostile, TellsTheWholeFuzzCorpusInVisibleText)
{
    QStringList files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DALTRIX_FUZZ_CORPUS)) {
        if (entry.is_regular_file())
            files.append(QString::fromStdString(entry.path().string()));
    }
    ASSERT_FALSE(files.isEmpty());
    const ToolRun run = RunTool(QStringList{"--check"} + files);
    EXPECT_TRUE(run.status == 0 || run.status == 4) << run.status;
    EXPECT_EQ(FirstControlIn(run.out), "");
    EXPECT_EQ(FirstControlIn(run.err), "");
    // One summary for each file, on a line of its own.
    EXPECT_EQ(run.err.count('\n'), files.size()) << run.err.toStdString();
}

} // namespace
