#include <gtest/gtest.h>

#include <ostream>

#include "CaseName.h"
#include "CommandLineInfo.h"
#include "QStringPrinting.h"

namespace {

struct ParseCase {
    const char* name;
    QStringList arguments;
    CCommandLineInfo::ShellCommand command;
    QString file;
    QString printer;
    QString driver;
    QString port;
};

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
    }
    return "?";
}

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name << ": " << testing::PrintToString(c.arguments) << " gives " << NameOf(c.command) << ' '
         << testing::PrintToString(QStringList{c.file, c.printer, c.driver, c.port});
}

class CommandLineInfoTest : public testing::TestWithParam<ParseCase> {};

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
const QString kMap = QStringLiteral("map.txt");

INSTANTIATE_TEST_SUITE_P(Table, CommandLineInfoTest,
    testing::Values(
        ParseCase{"NoArguments", {}, C::FileNew, {}, {}, {}, {}},
        ParseCase{"AFile", {kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"OfTwoNamesTheFirst", {kMap, QStringLiteral("other.txt")}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"PrintBeforeTheFile", {QStringLiteral("/p"), kMap}, C::FilePrint, kMap, {}, {}, {}},
        ParseCase{"PrintAfterTheFile", {kMap, QStringLiteral("-p")}, C::FilePrint, kMap, {}, {}, {}},
        ParseCase{"PrintWithoutAFile", {QStringLiteral("/p")}, C::FilePrint, {}, {}, {}, {}},
        // Switch names are compared exactly, case included.
        ParseCase{"UpperCasePIsNoSwitch", {QStringLiteral("/P"), kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"UpperCasePtIsNoSwitch", {QStringLiteral("-PT"), kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"PrintToWithPrinterDriverAndPort",
            {QStringLiteral("/pt"), kMap, QStringLiteral("Office"), QStringLiteral("drv"), QStringLiteral("lpt1"),
                QStringLiteral("extra")},
            C::FilePrintTo, kMap, QStringLiteral("Office"), QStringLiteral("drv"), QStringLiteral("lpt1")},
        // The first name is the file wherever the switch stands.
        ParseCase{"PrintToAfterTheFile", {kMap, QStringLiteral("-pt"), QStringLiteral("Office")}, C::FilePrintTo,
            kMap, QStringLiteral("Office"), {}, {}},
        ParseCase{"EmbeddingIsIgnored", {QStringLiteral("/Embedding"), kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{"AutomationIsIgnored", {QStringLiteral("-Automation")}, C::FileNew, {}, {}, {}, {}},
        ParseCase{"OtherSwitchesAreIgnored", {QStringLiteral("/embedding"), QStringLiteral("/x"), QStringLiteral("-")},
            C::FileNew, {}, {}, {}, {}},
        ParseCase{"Dde", {QStringLiteral("/dde")}, C::FileDDE, {}, {}, {}, {}},
        ParseCase{"DdeWithAFile", {QStringLiteral("/dde"), kMap}, C::FileDDE, kMap, {}, {}, {}},
        // The last print or dde switch wins.
        ParseCase{"TheLastPrintSwitchWins", {QStringLiteral("/pt"), QStringLiteral("/p"), kMap}, C::FilePrint, kMap,
            {}, {}, {}},
        // An absolute path is a name: a switch never holds a slash.
        ParseCase{"AnAbsolutePathIsAName", {QStringLiteral("/home/me/map.txt")}, C::FileOpen,
            QStringLiteral("/home/me/map.txt"), {}, {}, {}},
        ParseCase{"PrintAnAbsolutePath", {QStringLiteral("/p"), QStringLiteral("/srv/maps/map.txt")}, C::FilePrint,
            QStringLiteral("/srv/maps/map.txt"), {}, {}, {}}),
    CaseName());

} // namespace
