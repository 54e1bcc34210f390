#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLineInfo.h"

namespace {

struct ParseCase {
    std::vector<std::string> arguments;
    CCommandLineInfo::ShellCommand command;
    std::string file;
    QString printer;
    QString driver;
    QString port;
};

class CommandLineInfoTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineInfoTest, ParsesSwitchesAndNames)
{
    CCommandLineInfo info;
    info.ParseCommandLine(GetParam().arguments);
    // These are EXPECT and not ASSERT, so that one failing row reports every field that differs.
    EXPECT_EQ(info.m_nShellCommand, GetParam().command);
    EXPECT_EQ(info.m_strFileName, GetParam().file);
    EXPECT_EQ(info.m_strPrinterName, GetParam().printer);
    EXPECT_EQ(info.m_strDriverName, GetParam().driver);
    EXPECT_EQ(info.m_strPortName, GetParam().port);
}

using C = CCommandLineInfo;
const std::string kMap = "map.txt";

INSTANTIATE_TEST_SUITE_P(Table, CommandLineInfoTest,
    testing::Values(
        ParseCase{{}, C::FileNew, {}, {}, {}, {}},
        ParseCase{{kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{kMap, "other.txt"}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{"/p", kMap}, C::FilePrint, kMap, {}, {}, {}},
        ParseCase{{kMap, "-p"}, C::FilePrint, kMap, {}, {}, {}},
        ParseCase{{"/p"}, C::FilePrint, {}, {}, {}, {}},
        // Switch names are compared exactly, case included.
        ParseCase{{"/P", kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{"-PT", kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{"/pt", kMap, "Office", "drv", "lpt1", "extra"}, C::FilePrintTo, kMap, QStringLiteral("Office"),
            QStringLiteral("drv"), QStringLiteral("lpt1")},
        // The first name is the file wherever the switch stands.
        ParseCase{{kMap, "-pt", "Office"}, C::FilePrintTo, kMap, QStringLiteral("Office"), {}, {}},
        ParseCase{{"/Embedding", kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{"-Automation"}, C::FileNew, {}, {}, {}, {}},
        ParseCase{{"/embedding", "/x", "-"}, C::FileNew, {}, {}, {}, {}},
        ParseCase{{"/dde"}, C::FileDDE, {}, {}, {}, {}},
        ParseCase{{"/dde", kMap}, C::FileDDE, kMap, {}, {}, {}},
        // The last print or dde switch wins.
        ParseCase{{"/pt", "/p", kMap}, C::FilePrint, kMap, {}, {}, {}},
        // An absolute path is a name: a switch never holds a slash.
        ParseCase{{"/home/me/map.txt"}, C::FileOpen, "/home/me/map.txt", {}, {}, {}},
        ParseCase{{"/p", "/srv/maps/map.txt"}, C::FilePrint, "/srv/maps/map.txt", {}, {}, {}},
        // Qt's options are switches like any other: ignored, and the word after
        // them is the file.
        ParseCase{{"-style", kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{"-platform", kMap, "-session", "x"}, C::FileOpen, kMap, {}, {}, {}},
        // The usage wins over the version, and both over everything else.
        ParseCase{{"--help"}, C::AppHelp, {}, {}, {}, {}},
        ParseCase{{"/p", kMap, "--version"}, C::AppVersion, kMap, {}, {}, {}},
        ParseCase{{"--version", "--help", kMap}, C::AppHelp, kMap, {}, {}, {}},
        ParseCase{{"-help", "/help", "-version", "--HELP"}, C::FileNew, {}, {}, {}, {}},
        // A name is kept as the bytes it is, also when it is no valid UTF-8.
        ParseCase{{"map-\xff\xfe.txt"}, C::FileOpen, "map-\xff\xfe.txt", {}, {}, {}},
        ParseCase{{"/pt", kMap, "B\xfcro"}, C::FilePrintTo, kMap, QStringLiteral("B\uFFFDro"), {}, {}}));

} // namespace
