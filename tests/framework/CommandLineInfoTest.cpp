#include <gtest/gtest.h>

#include "CommandLineInfo.h"

namespace {

struct ParseCase {
    QStringList arguments;
    CCommandLineInfo::ShellCommand command;
    QString file;
    QString printer;
    QString driver;
    QString port;
};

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
        ParseCase{{}, C::FileNew, {}, {}, {}, {}},
        ParseCase{{kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{kMap, QStringLiteral("other.txt")}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{QStringLiteral("/p"), kMap}, C::FilePrint, kMap, {}, {}, {}},
        ParseCase{{kMap, QStringLiteral("-p")}, C::FilePrint, kMap, {}, {}, {}},
        ParseCase{{QStringLiteral("/p")}, C::FilePrint, {}, {}, {}, {}},
        // Switch names are compared exactly, case included.
        ParseCase{{QStringLiteral("/P"), kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{QStringLiteral("-PT"), kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{QStringLiteral("/pt"), kMap, QStringLiteral("Office"), QStringLiteral("drv"),
                      QStringLiteral("lpt1"), QStringLiteral("extra")},
            C::FilePrintTo, kMap, QStringLiteral("Office"), QStringLiteral("drv"), QStringLiteral("lpt1")},
        // The first name is the file wherever the switch stands.
        ParseCase{{kMap, QStringLiteral("-pt"), QStringLiteral("Office")}, C::FilePrintTo, kMap,
            QStringLiteral("Office"), {}, {}},
        ParseCase{{QStringLiteral("/Embedding"), kMap}, C::FileOpen, kMap, {}, {}, {}},
        ParseCase{{QStringLiteral("-Automation")}, C::FileNew, {}, {}, {}, {}},
        ParseCase{{QStringLiteral("/embedding"), QStringLiteral("/x"), QStringLiteral("-")}, C::FileNew, {}, {}, {},
            {}},
        ParseCase{{QStringLiteral("/dde")}, C::FileDDE, {}, {}, {}, {}},
        ParseCase{{QStringLiteral("/dde"), kMap}, C::FileDDE, kMap, {}, {}, {}},
        // The last print or dde switch wins.
        ParseCase{{QStringLiteral("/pt"), QStringLiteral("/p"), kMap}, C::FilePrint, kMap, {}, {}, {}},
        // An absolute path is a name: a switch never holds a slash.
        ParseCase{{QStringLiteral("/home/me/map.txt")}, C::FileOpen, QStringLiteral("/home/me/map.txt"), {}, {}, {}},
        ParseCase{{QStringLiteral("/p"), QStringLiteral("/srv/maps/map.txt")}, C::FilePrint,
            QStringLiteral("/srv/maps/map.txt"), {}, {}, {}}));

} // namespace
