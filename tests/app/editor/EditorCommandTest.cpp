/*
 * Checks how an editor's command line is split into words, filled with a path, line and column,
 * and chosen. A table and two round trips pin the splitting and quoting, and the preset tests
 * compare whole command lines and look programs up on a PATH made for the test. The last tests
 * follow a command from VISUAL, EDITOR, the settings or the run to the one used. PATH, the current
 * folder and the environment belong to the whole process, so the tests that change them save the
 * old values first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

#include "app/editor/EditorChoice.h"
#include "app/editor/EditorCommand.h"
#include "app/editor/EditorPresets.h"
#include "tests/support/CaseName.h"
#include "tests/support/QStringPrinting.h"

namespace {

// In the expected lists this stands for the path as an argument of its own. Where it is written
// out as text, it is joined to other characters, as in --goto's file:line:column.
const QString kPath = QStringLiteral("/maps/harbour.txt");

struct ExpansionCase {
    const char* name;
    const char* command;
    QStringList arguments;
};

// GoogleTest finds this through the type's namespace, so it has to stay beside ExpansionCase. The
// bars show where one argument ends: "ed +%l" prints as "+188 | /maps/harbour.txt".
void PrintTo(const ExpansionCase& c, std::ostream* out)
{
    *out << c.name << ": " << c.command << " gives " << c.arguments.join(QStringLiteral(" | ")).toStdString();
}

class EditorCommandExpansionTest : public testing::TestWithParam<ExpansionCase> {};

// The file /maps/harbour.txt at line 188, column 7.
TEST_P(EditorCommandExpansionTest, ReplacesThePlaceholdersInsideEachArgument)
{
    // The table's commands are UTF-8 bytes, and one of them holds Japanese text, so a Latin-1
    // conversion would spoil that row.
    const CEditorCommand command(QString::fromUtf8(GetParam().command));
    // Each row starts "ed", with or without blanks before it, so the table varies the arguments
    // alone.
    EXPECT_EQ(command.GetProgram(), QStringLiteral("ed"));
    // The split comes before the replacement: "ed --goto %f:%l:%c" is two arguments, and the
    // second becomes /maps/harbour.txt:188:7. A path is appended where no argument holds %f. In
    // "%%f" the doubled sign gives a plain "%f" that does not count as the placeholder, so the
    // path still follows.
    EXPECT_EQ(command.GetArguments(kPath, 188, 7), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditorCommandExpansionTest,
    testing::Values(
        ExpansionCase{"FileLineAndColumnInOneArgument", "ed --goto %f:%l:%c", {"--goto", "/maps/harbour.txt:188:7"}},
        ExpansionCase{"WithoutPercentFThePathComesLast", "ed +%l", {"+188", kPath}},
        ExpansionCase{"NoArgumentsAtAll", "ed", {kPath}},
        ExpansionCase{"APercentSignThatStaysOne", "ed %%f +%l", {"%f", "+188", kPath}},
        ExpansionCase{"OtherPercentsStayAsTheyAre", "ed %x 50% %", {"%x", "50%", "%", kPath}},
        ExpansionCase{"ThePathTwice", "ed %f --title=%f", {kPath, "--title=/maps/harbour.txt"}},
        // Double quotes keep spaces in one argument; the quotes go.
        ExpansionCase{"QuotedArgument", "ed \"+call cursor(%l,%c)\" %f", {"+call cursor(188,7)", kPath}},
        // Split as a POSIX shell splits a simple command.
        ExpansionCase{"AnEmptyArgumentIsKept", "ed -a \"\" -n +%l:%c %f", {"-a", "", "-n", "+188:7", kPath}},
        ExpansionCase{"EmptySingleQuotesAndTwoEmptyArguments", "ed '' \"\" ''", {"", "", "", kPath}},
        ExpansionCase{"QuotesJoinWhatTouchesThem", "ed a\"\"b \"x\"'y'z", {"ab", "xyz", kPath}},
        ExpansionCase{"SpacesAndTabsAnywhere", "  ed \t +%l \t ", {"+188", kPath}},
        ExpansionCase{"ABackslashMakesASpacePlain", "ed a\\ b \\\"q", {"a b", "\"q", kPath}},
        ExpansionCase{"InsideDoubleQuotesABackslashEscapesOnlyFour",
                      "ed \"a\\\"b\" \"c\\\\d\" \"\\$e\\`\" \"f\\ng\"",
                      {"a\"b", "c\\d", "$e`", "f\\ng", kPath}},
        ExpansionCase{"SingleQuotesKeepEverything", "ed 'a \\\" $(x) %l'", {"a \\\" $(x) 188", kPath}},
        ExpansionCase{"ALiteralSingleQuote", "ed 'it'\\''s' \"it's\"", {"it's", "it's", kPath}},
        ExpansionCase{"NewlinesSeparateWords", "ed\n+%l", {"+188", kPath}},
        ExpansionCase{"TextOfAnyScript", "ed \"港 %f\"", {"港 /maps/harbour.txt"}},
        // No shell sees the command: its signs are plain characters.
        ExpansionCase{
            "ShellSignsArePlainCharacters", "ed ; echo $(id) > x %f", {";", "echo", "$(id)", ">", "x", kPath}}),
    CaseName());

// A quote left open or a backslash at the end leaves no command to start.
TEST(EditorCommand, RefusesWhatCannotBeSplit)
{
    using SplitError = CEditorCommand::SplitError;
    // A quote or backslash counts by where it stands. In "a\" within double quotes the backslash
    // takes the quote's meaning away, so the word stays open. Within single quotes it is a plain
    // character, so 'a\' is closed. A single quote inside double quotes opens nothing, which
    // leaves the later 'b as the open one.
    const struct {
        const char* command;
        SplitError error;
    } cases[] = {
        {"ed \"+%l %f", SplitError::OpenDoubleQuote},
        {"ed \"a\\\"", SplitError::OpenDoubleQuote},
        {"\"", SplitError::OpenDoubleQuote},
        {"ed 'a", SplitError::OpenSingleQuote},
        {"ed \"'\" 'b", SplitError::OpenSingleQuote},
        {"ed \\", SplitError::BackslashAtEnd},
        {"ed 'a\\'", SplitError::None},
        {"ed \"it's\"", SplitError::None},
        {"", SplitError::None},
    };
    for (const auto& c : cases) {
        const CEditorCommand command(QString::fromUtf8(c.command));
        EXPECT_EQ(command.GetSplitError(), c.error) << c.command;
        // A command is empty for two reasons: its split failed, or it has no program. The empty
        // string shows the second, with SplitError::None and still nothing to start.
        EXPECT_EQ(command.IsEmpty(), c.error != SplitError::None || command.GetProgram().isEmpty()) << c.command;
        // No half of a failed split may be left to start, so "ed 'a" must not give "ed". QString
        // compares null and empty as equal, so either passes.
        if (c.error != SplitError::None) {
            EXPECT_EQ(command.GetProgram(), QString()) << c.command;
        }
    }
}

// A word quoted for the command splits back into itself.
TEST(EditorCommand, QuotedWordsSplitBackIntoThemselves)
{
    // The words hold what the splitter treats specially: a space, both quotes, a backslash, a
    // dollar sign and backquotes. The empty word must be quoted into something visible, else the "
    // x" after it would become the program.
    for (const QString& word : {QStringLiteral("code"), QStringLiteral("/my tools/kate"), QStringLiteral("it's"),
                                QStringLiteral("a\"b\\c $d `e`"), QString(), QStringLiteral("%f")}) {
        // The second word shows that the first one ends where it should. Left unquoted, "/my
        // tools/kate" would end at its space and give "/my" as the program.
        const CEditorCommand command(QuotedEditorWord(word) + QStringLiteral(" x"));
        EXPECT_EQ(command.GetProgram(), word);
    }
}

// Every preset, checked against the command line its editor documents.
TEST(EditorPresets, StartEachEditorAtTheLine)
{
    // The rows stand in the order of EditorPresets(), since the loop pairs the two by index. A
    // preset added or moved there needs the same change here.
    const struct {
        const char* name;
        QStringList words;
    } expected[] = {
        {"Visual Studio Code", {"code", "--goto", "/maps/harbour.txt:188:7"}},
        {"Kate", {"kate", "--line", "188", "--column", "7", kPath}},
        {"gedit", {"gedit", kPath, "+188:7"}},
        {"GVim", {"gvim", "--remote-silent", "+call cursor(188,7)", kPath}},
        {"Emacs (emacsclient)", {"emacsclient", "-n", "+188:7", kPath}},
        {"Geany", {"geany", "--line", "188", "--column", "7", kPath}},
        {"Mousepad", {"mousepad", "--line", "188", kPath}},
        {"Vim (x-terminal-emulator)", {"x-terminal-emulator", "-e", "vim", "+call cursor(188,7)", kPath}},
        {"nano (x-terminal-emulator)", {"x-terminal-emulator", "-e", "nano", "+188,7", kPath}},
    };
    // An assertion and not an expectation, because the loop below indexes EditorPresets() up to
    // the size of this table.
    ASSERT_EQ(EditorPresets().size(), std::size(expected));
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        const CEditorPreset& preset = EditorPresets()[index];
        EXPECT_EQ(preset.name, QString::fromUtf8(expected[index].name));
        const CEditorCommand command(preset.command);
        // Program and arguments are joined into one list, so a word that slips from one to the
        // other is noticed too.
        EXPECT_EQ(QStringList(command.GetProgram()) + command.GetArguments(kPath, 188, 7), expected[index].words)
            << preset.command.toStdString();
    }
}

// Programs of the test put on PATH; PATH and the current folder are put back
// after the test.
class PathTest : public testing::Test {
protected:
    // Taken before the test body changes either one; both belong to the process and would
    // otherwise carry over into later tests.
    void SetUp() override
    {
        m_oldPath = qgetenv("PATH");
        m_oldFolder = QDir::currentPath();
    }
    // Runs before m_scratch is destroyed, so the process has left the temporary folder by the time
    // it is deleted.
    void TearDown() override
    {
        qputenv("PATH", m_oldPath);
        QDir::setCurrent(m_oldFolder);
    }

    // Writes a small script as folder/name, making the folder when needed, and returns its path.
    // It returns a value, so it can use EXPECT but not ASSERT: a failed open is reported and the
    // test goes on.
    QString MakeProgram(const QString& folder, const QString& name)
    {
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // A file made by QFile has no execute permission, and without it the script would not
        // count as a program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir m_scratch;
    QByteArray m_oldPath;
    QString m_oldFolder;
};

TEST_F(PathTest, ABareNameIsLookedUpOnPathAndNeverInTheCurrentFolder)
{
    const QString bin = m_scratch.filePath(QStringLiteral("bin"));
    const QString editor = MakeProgram(bin, QStringLiteral("my-editor"));
    const QString here = m_scratch.filePath(QStringLiteral("here"));
    MakeProgram(here, QStringLiteral("here-editor"));
    // From here on "here-editor" can be reached through "." and through the empty entry of the
    // PATH set below.
    QDir::setCurrent(here);
    // An empty entry and "." both stand for the current folder to a shell.
    qputenv("PATH", QFile::encodeName(QStringLiteral(".::relative:") + bin));

    // The entries are ".", an empty one, "relative" and bin. The editor lies in the last, so the
    // search has to pass over the first three without stopping.
    EXPECT_EQ(FindEditorProgram(QStringLiteral("my-editor")), editor);
    // The program exists in the current folder, and two entries name that folder, yet the bare
    // name gives an empty result.
    EXPECT_EQ(FindEditorProgram(QStringLiteral("here-editor")), QString());
    EXPECT_EQ(FindEditorProgram(QStringLiteral("no-such-editor")), QString());
    // A path is taken as it is, also one relative to the current folder.
    EXPECT_EQ(FindEditorProgram(QStringLiteral("./here-editor")), QStringLiteral("./here-editor"));
    EXPECT_EQ(FindEditorProgram(editor), editor);
}

TEST_F(PathTest, OnlyPresetsWhoseProgramsAreAllOnPathAreFound)
{
    const QString bin = m_scratch.filePath(QStringLiteral("bin"));
    // kate and gedit each complete a preset by themselves; nano is one half of a preset that runs
    // in a terminal.
    for (const char* name : {"kate", "gedit", "nano"})
        MakeProgram(bin, QString::fromLatin1(name));
    // PATH is replaced, not extended, so editors installed on the machine running the test cannot
    // turn up in the list.
    qputenv("PATH", QFile::encodeName(bin));
    QStringList names;
    for (const CEditorPreset& preset : EditorPresetsOnPath())
        names += preset.name;
    // nano alone is no preset: it needs x-terminal-emulator too.
    EXPECT_EQ(names, QStringList({"Kate", "gedit"}));
    // The terminal completes nano's preset. Vim's stays out because no vim was made, and nano's is
    // the last in the preset order.
    MakeProgram(bin, QStringLiteral("x-terminal-emulator"));
    EXPECT_EQ(EditorPresetsOnPath().back().name, QStringLiteral("nano (x-terminal-emulator)"));
}

TEST(EditorCommandForVariable, TakesKnownGraphicalEditorsOnly)
{
    // The value gives the program and its file name picks the preset; the value's own arguments
    // are dropped, so "code --wait" and "code" give the same command. The program is quoted anew,
    // so "/my tools/kate" in double quotes comes back in single ones.
    const struct {
        const char* value;
        const char* command;
    } cases[] = {
        {"code", "'code' --goto %f:%l:%c"},
        {"code --wait", "'code' --goto %f:%l:%c"},
        {"/opt/bin/gvim -f", "'/opt/bin/gvim' --remote-silent \"+call cursor(%l,%c)\" %f"},
        {"emacsclient -c", "'emacsclient' -n +%l:%c %f"},
        {"\"/my tools/kate\"", "'/my tools/kate' --line %l --column %c %f"},
        {"'/it'\\''s/gedit'", "'/it'\\''s/gedit' %f +%l:%c"},
        // Terminal editors and unknown ones are not driven.
        {"vim", ""},
        {"nano", ""},
        {"x-terminal-emulator", ""},
        {"my-editor", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString command = EditorCommandForVariable(QString::fromUtf8(c.value));
        EXPECT_EQ(command, QString::fromUtf8(c.command)) << c.value;
        // The program named is the one the command starts.
        if (!command.isEmpty()) {
            // Both sides are split before they are compared, so a different style of quoting does
            // not matter, while a path changed by the quoting does.
            EXPECT_EQ(CEditorCommand(command).GetProgram(), CEditorCommand(QString::fromUtf8(c.value)).GetProgram());
        }
    }
}

// The run's command, else the saved one, else VISUAL, else EDITOR.
TEST(EditorChoice, TakesTheRunThenTheSettingThenTheEnvironment)
{
    const QByteArray oldVisual = qgetenv("VISUAL");
    const QByteArray oldEditor = qgetenv("EDITOR");
    QTemporaryDir scratch;
    QSettings profile(scratch.filePath(QStringLiteral("daltrix.conf")), QSettings::IniFormat);
    // vim runs in a terminal and gives no command, so the choice has to go on to EDITOR instead of
    // stopping at the first variable set.
    qputenv("VISUAL", "vim");
    qputenv("EDITOR", "gedit");

    CEditorChoice fromEnvironment(std::nullopt, &profile);
    EXPECT_EQ(fromEnvironment.GetCommand(), QStringLiteral("'gedit' %f +%l:%c"));
    // The same object is asked again after the change, so the environment must be read at each
    // request and not kept from the construction.
    qputenv("VISUAL", "kate");
    EXPECT_EQ(fromEnvironment.GetCommand(), QStringLiteral("'kate' --line %l --column %c %f"));

    // Saving writes the key at once and also takes effect in this object, ahead of the kate that
    // VISUAL still names.
    fromEnvironment.SaveCommand(QStringLiteral("saved %f"));
    EXPECT_EQ(profile.value(QStringLiteral("Settings/EditorCommand")).toString(), QStringLiteral("saved %f"));
    EXPECT_EQ(fromEnvironment.GetCommand(), QStringLiteral("saved %f"));

    // The run's command hides the saved one without replacing it: GetSavedCommand still returns
    // what the settings hold.
    CEditorChoice forThisRun(QStringLiteral("run %f"), &profile);
    EXPECT_EQ(forThisRun.GetCommand(), QStringLiteral("run %f"));
    EXPECT_EQ(forThisRun.GetSavedCommand(), QStringLiteral("saved %f"));

    // Saving an empty command removes the key. A stored empty value would leave the settings with
    // an entry that names no editor.
    fromEnvironment.SaveCommand(QString());
    EXPECT_FALSE(profile.contains(QStringLiteral("Settings/EditorCommand")));
    qunsetenv("VISUAL");
    qunsetenv("EDITOR");
    EXPECT_EQ(fromEnvironment.GetCommand(), QString());

    // Without settings, a command chosen lasts for the run.
    CEditorChoice withoutSettings(std::nullopt, nullptr);
    // With a null settings pointer there is nowhere to write, so the object itself has to hold the
    // command.
    withoutSettings.SaveCommand(QStringLiteral("chosen %f"));
    EXPECT_EQ(withoutSettings.GetCommand(), QStringLiteral("chosen %f"));

    qputenv("VISUAL", oldVisual);
    qputenv("EDITOR", oldEditor);
}

} // namespace
