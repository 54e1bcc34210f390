/*
 * Feeds argument lists to CCommandLineInfo::ParseCommandLine and checks the members it fills in.
 * Two parameterized tables cover the command with its names, and the values of --line and
 * --editor; three plain tests loop over small tables for unknown switches, --fit and --layer.
 * Every row is parsed by a new object, so nothing carries over from one row to the next. The lists
 * hold only the arguments, without the program's name in front.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/qt/CommandLineInfo.h"
#include "tests/support/CaseName.h"
#include "tests/support/QStringPrinting.h"

namespace {

// One argument list and the five results expected of it. The file is a std::string, which keeps
// arbitrary bytes, while the printer, driver and port are QStrings and so hold decoded text.
struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    CCommandLineInfo::ShellCommand command;
    std::string file;
    QString printer;
    QString driver;
    QString port;
};

// The switch has no default, so a compiler that checks switches over enums can point out a command
// added without a name here.
const char* NameOf(CCommandLineInfo::ShellCommand command)
{
    switch (command) {
    case CCommandLineInfo::FileNew:
        return "FileNew";
    case CCommandLineInfo::FileOpen:
        return "FileOpen";
    case CCommandLineInfo::FilePrint:
        return "FilePrint";
    case CCommandLineInfo::FilePrintTo:
        return "FilePrintTo";
    case CCommandLineInfo::FileDDE:
        return "FileDDE";
    case CCommandLineInfo::AppHelp:
        return "AppHelp";
    case CCommandLineInfo::AppVersion:
        return "AppVersion";
    }
    // Reached only by a value that is none of the commands above.
    return "?";
}

// Shows the arguments beside the expected results when a case fails. PrintToString puts the file
// in quotes, so an empty name can still be seen.
void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name << ": " << testing::PrintToString(c.arguments) << " gives " << NameOf(c.command) << ' '
         << testing::PrintToString(c.file) << ' ' << testing::PrintToString(c.printer) << ' '
         << testing::PrintToString(c.driver) << ' ' << testing::PrintToString(c.port);
}

class CommandLineInfoTest : public testing::TestWithParam<ParseCase> {};

// All five members are checked in every case, so a name that lands in the wrong place fails too:
// for "map.txt other.txt" the second name must not turn up as the printer.
TEST_P(CommandLineInfoTest, ParsesSwitchesAndNames)
{
    CCommandLineInfo info;
    info.ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(info.m_nShellCommand, GetParam().command);
    EXPECT_EQ(info.m_strFileName, GetParam().file);
    EXPECT_EQ(info.m_strPrinterName, GetParam().printer);
    EXPECT_EQ(info.m_strDriverName, GetParam().driver);
    EXPECT_EQ(info.m_strPortName, GetParam().port);
}

using C = CCommandLineInfo;
const std::string kMap = "map.txt";

// With no switch, a name turns FileNew into FileOpen; after /p, /pt or /dde the name is stored and
// the command stays. For /pt the names fill file, printer, driver and port in that order, so in
// "/pt map.txt Office drv lpt1 extra" the last one is dropped. Help and version also leave the
// file name in place. The byte fc in the printer's name is not valid UTF-8 and becomes U+FFFD,
// whereas the file name keeps its bytes ff fe.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineInfoTest,
    testing::Values(
        ParseCase{"NoArguments", {}, C::FileNew, {}, {}, {}, {}},
        ParseCase{"AFile", {kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"OfTwoNamesTheFirst", {kMap, "other.txt"}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"PrintBeforeTheFile", {"/p", kMap}, C::FilePrint, kMap, {}, {}, {}},
        ParseCase{"PrintAfterTheFile", {kMap, "-p"}, C::FilePrint, kMap, {}, {}, {}},
        ParseCase{"PrintWithoutAFile", {"/p"}, C::FilePrint, {}, {}, {}, {}},
        // Switch names are compared exactly, case included.
        ParseCase{"UpperCasePIsNoSwitch", {"/P", kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"UpperCasePtIsNoSwitch", {"-PT", kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"PrintToWithPrinterDriverAndPort",
                  {"/pt", kMap, "Office", "drv", "lpt1", "extra"},
                  C::FilePrintTo,
                  kMap,
                  QStringLiteral("Office"),
                  QStringLiteral("drv"),
                  QStringLiteral("lpt1")},
        // The first name is the file wherever the switch stands.
        ParseCase{
            "PrintToAfterTheFile", {kMap, "-pt", "Office"}, C::FilePrintTo, kMap, QStringLiteral("Office"), {}, {}},
        ParseCase{"EmbeddingIsIgnored", {"/Embedding", kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"AutomationIsIgnored", {"-Automation"}, C::FileNew, {}, {}, {}, {}},
        ParseCase{"OtherSwitchesAreIgnored", {"/embedding", "/x", "-"}, C::FileNew, {}, {}, {}, {}},
        ParseCase{"Dde", {"/dde"}, C::FileDDE, {}, {}, {}, {}},
        ParseCase{"DdeWithAFile", {"/dde", kMap}, C::FileDDE, kMap, {}, {}, {}},
        // The last print or dde switch wins.
        ParseCase{"TheLastPrintSwitchWins", {"/pt", "/p", kMap}, C::FilePrint, kMap, {}, {}, {}},
        // An absolute path is a name: a switch never holds a slash.
        ParseCase{"AnAbsolutePathIsAName", {"/home/me/map.txt"}, C::FileOpen, "/home/me/map.txt", {}, {}, {}},
        ParseCase{"PrintAnAbsolutePath", {"/p", "/srv/maps/map.txt"}, C::FilePrint, "/srv/maps/map.txt", {}, {}, {}},
        // Qt's options are switches like any other: ignored, and the word after
        // them is the file.
        ParseCase{"QtStyleOptionIsIgnored", {"-style", kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"QtPlatformAndSessionOptionsAreIgnored",
                  {"-platform", kMap, "-session", "x"},
                  C::FileOpen,
                  kMap,
                  {},
                  {},
                  {}},
        // The usage wins over the version, and both over everything else.
        ParseCase{"Help", {"--help"}, C::AppHelp, {}, {}, {}, {}},
        ParseCase{"VersionAfterPrint", {"/p", kMap, "--version"}, C::AppVersion, kMap, {}, {}, {}},
        ParseCase{"HelpWinsOverVersion", {"--version", "--help", kMap}, C::AppHelp, kMap, {}, {}, {}},
        ParseCase{
            "OnlyTwoDashesAskForHelpOrVersion", {"-help", "/help", "-version", "--HELP"}, C::FileNew, {}, {}, {}, {}},
        // After "--" every argument is a name, one that looks like a switch too.
        ParseCase{"ADashedNameAfterTheEndOfSwitches", {"--", "-dash.txt"}, C::FileOpen, "-dash.txt", {}, {}, {}},
        ParseCase{"APrintSwitchAfterTheEndOfSwitchesIsAName", {"--", "/p", kMap}, C::FileOpen, "/p", {}, {}, {}},
        ParseCase{"SwitchesBeforeTheEndOfSwitchesCount", {"/p", "--", "--help"}, C::FilePrint, "--help", {}, {}, {}},
        ParseCase{"PrinterNamesAfterTheEndOfSwitches",
                  {"/pt", "--", "-map.txt", "-Office"},
                  C::FilePrintTo,
                  "-map.txt",
                  QStringLiteral("-Office"),
                  {},
                  {}},
        ParseCase{"ASecondEndOfSwitchesIsAName", {"--", "--"}, C::FileOpen, "--", {}, {}, {}},
        // Without it, a dashed name is an unknown switch, ignored.
        ParseCase{"ADashedNameIsASwitch", {"-dash.txt"}, C::FileNew, {}, {}, {}, {}},
        // A name is kept as the bytes it is, also when it is no valid UTF-8.
        ParseCase{"ANameThatIsNoUtf8", {"map-\xff\xfe.txt"}, C::FileOpen, "map-\xff\xfe.txt", {}, {}, {}},
        ParseCase{"APrinterNameThatIsNoUtf8",
                  {"/pt", kMap, "B\xfcro"},
                  C::FilePrintTo,
                  kMap,
                  QStringLiteral("B\uFFFDro"),
                  {},
                  {}}),
    CaseName());

// An empty optional means that the switch was not given; an optional holding an empty string means
// that it was given with an empty value or, for --line, with none. The line is kept as text, so
// "-5" and "map.txt" are possible values here.
struct ValueCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> line;
    std::optional<QString> editor;
    std::string file;
};

// An editor that was not given prints as (none), which tells it apart from an empty one.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.name << ": " << testing::PrintToString(c.arguments) << " gives line " << testing::PrintToString(c.line)
         << ", editor " << (c.editor ? c.editor->toStdString() : std::string("(none)")) << ", file "
         << testing::PrintToString(c.file);
}

class CommandLineValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(CommandLineValueTest, TakesTheValueOfLineAndEditor)
{
    CCommandLineInfo info;
    info.ParseCommandLine(GetParam().arguments);
    // Comparing optionals checks presence as well as value: an absent line does not equal an empty
    // one.
    EXPECT_EQ(info.m_line, GetParam().line);
    EXPECT_EQ(info.m_editorCommand, GetParam().editor);
    EXPECT_EQ(info.m_strFileName, GetParam().file);
}

// Both switches take their value from the next argument or from behind an equals sign. A value
// taken from the next argument is used up and cannot be the file too: "--line map.txt" leaves the
// file name empty. In "--line -- -dash.txt" the two dashes are the value, so the switches have not
// ended and -dash.txt is ignored as an unknown one.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineValueTest,
    testing::Values(
        ValueCase{"Neither", {kMap}, {}, {}, kMap},
        ValueCase{"LineBeforeTheFile", {"--line", "12", kMap}, "12", {}, kMap},
        ValueCase{"LineAfterTheFile", {kMap, "--line", "12"}, "12", {}, kMap},
        ValueCase{"LineWithoutAFile", {"--line", "12"}, "12", {}, {}},
        ValueCase{"LineWithAnEqualsSign", {"--line=12", kMap}, "12", {}, kMap},
        // The value is the next argument whatever it is, so that the check of the
        // number sees what the user wrote.
        ValueCase{"LineValueThatIsNoNumber", {"--line", kMap}, kMap, {}, {}},
        ValueCase{"LineValueThatLooksLikeASwitch", {"--line", "-5", kMap}, "-5", {}, kMap},
        ValueCase{"LineWithoutItsValue", {kMap, "--line"}, "", {}, kMap},
        ValueCase{"TheLastLineCounts", {"--line", "3", "--line=4"}, "4", {}, {}},
        ValueCase{"Editor", {"--editor", "code --goto %f:%l", kMap}, {}, QStringLiteral("code --goto %f:%l"), kMap},
        ValueCase{"EditorWithAnEqualsSign", {"--editor=gvim -f", kMap}, {}, QStringLiteral("gvim -f"), kMap},
        ValueCase{"AnEmptyEditor", {"--editor", "", kMap}, {}, QString(), kMap},
        ValueCase{"BothAndAFile", {"--editor", "kate", "--line", "7", kMap}, "7", QStringLiteral("kate"), kMap},
        // One dash is no such switch: "-line" is ignored and 12 is the file.
        ValueCase{"OneDashIsNoLineSwitch", {"-line", "12"}, {}, {}, "12"},
        ValueCase{
            "LineAndADashedNameAfterTheEndOfSwitches", {"--line", "209", "--", "-dash.txt"}, "209", {}, "-dash.txt"},
        // The value of --line is taken before "--" could end the switches.
        ValueCase{"TheEndOfSwitchesAsTheLineValue", {"--line", "--", "-dash.txt"}, "--", {}, {}}),
    CaseName());

} // namespace

namespace {

// Unknown switches are listed in the order given, with their dashes or slash and anything behind
// an equals sign. Matching is exact: --fit takes no value, so "--fit=1" is unknown, and "--lines"
// does not pass for --line. In the fourth row -x, -y, 3 and the first "--" are values; the second
// "--" ends the switches, which makes -z a name.
TEST(CommandLineInfo, KeepsTheSwitchesOfNoKnownNameAsWritten)
{
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> unknown;
    } cases[] = {
        {{"-dash.txt", "map.txt"}, {"-dash.txt"}},
        {{"/x", "-P", "--fit=1", "--lines", "-", "--Help"}, {"/x", "-P", "--fit=1", "--lines", "-", "--Help"}},
        // Known names, with their values; nothing after "--" is a switch.
        {{"/p", "-pt", "/dde", "/Embedding", "-Automation", "--fit", "--help", "--version"}, {}},
        {{"--line", "-x", "--editor=-y", "--line=3", "--editor", "--", "--", "-z"}, {}},
        {{"--", "-dash.txt", "/x"}, {}},
    };
    for (const auto& c : cases) {
        CCommandLineInfo info;
        info.ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_unknownSwitches, c.unknown) << testing::PrintToString(c.arguments);
    }
}

// The flag is separate from the command: --fit alone leaves FileNew, and with a file the command
// is FileOpen as usual.
TEST(CommandLineInfo, FitAsksForTheWholeDrawingWhereverItStands)
{
    const struct {
        std::vector<std::string> arguments;
        bool whole;
        CCommandLineInfo::ShellCommand command;
    } cases[] = {
        {{"--fit", "map.txt"}, true, CCommandLineInfo::FileOpen},
        {{"map.txt", "--fit"}, true, CCommandLineInfo::FileOpen},
        {{"--fit"}, true, CCommandLineInfo::FileNew},
        {{"map.txt"}, false, CCommandLineInfo::FileOpen},
        // Exactly two dashes, as for --help.
        {{"-fit", "/fit", "--FIT", "map.txt"}, false, CCommandLineInfo::FileOpen},
    };
    for (const auto& c : cases) {
        CCommandLineInfo info;
        info.ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_bShowWholeDrawing, c.whole) << testing::PrintToString(c.arguments);
        EXPECT_EQ(info.m_nShellCommand, c.command) << testing::PrintToString(c.arguments);
        // The expected name is worked out from the row: each list of two or more arguments
        // contains map.txt, and of the single ones only "--fit" has no file. A new row must fit
        // this rule or the check goes wrong.
        EXPECT_EQ(info.m_strFileName, c.arguments.size() > 1 || c.arguments[0] == "map.txt" ? "map.txt" : "")
            << testing::PrintToString(c.arguments);
    }
}

} // namespace

namespace {

// Unlike --line, where the last one counts, each --layer adds an entry, and a file given twice is
// listed twice. Layer files do not count as names, so the file stays empty when only layers are
// given. In the last row "--" makes "--layer" itself the file, and x.tif is a second name that is
// dropped.
TEST(CommandLineInfo, EveryLayerCountsInItsOrder)
{
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> layers;
        std::string file;
    } cases[] = {
        {{"map.txt"}, {}, "map.txt"},
        {{"--layer", "coast.geojson", "map.txt"}, {"coast.geojson"}, "map.txt"},
        {{"map.txt", "--layer=photo.tif", "--layer", "track.gpx"}, {"photo.tif", "track.gpx"}, "map.txt"},
        // The value is the next argument whatever it is, as for --line.
        {{"--layer", "-dash.tif", "map.txt"}, {"-dash.tif"}, "map.txt"},
        {{"--layer", "same.tif", "--layer", "same.tif"}, {"same.tif", "same.tif"}, ""},
        {{"-layer", "x.tif"}, {}, "x.tif"},
        {{"--", "--layer", "x.tif"}, {}, "--layer"},
    };
    for (const auto& c : cases) {
        CCommandLineInfo info;
        info.ParseCommandLine(c.arguments);
        // Comparing the whole vectors checks the order and the number of layers as well as their
        // names.
        EXPECT_EQ(info.m_layerFiles, c.layers) << testing::PrintToString(c.arguments);
        EXPECT_EQ(info.m_strFileName, c.file) << testing::PrintToString(c.arguments);
    }
}

} // namespace
