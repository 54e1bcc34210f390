/*
 * Runs VisibleText over a table of texts and their expected visible forms. Control characters and
 * bytes that are not valid UTF-8 come out as backslash escapes, while printable UTF-8 passes
 * unchanged.
 */
#include "framework/core/VisibleText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct VisibleCase {
    const char* name;
    std::string text;
    std::string visible;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const VisibleCase& visibleCase, std::ostream* out)
{
    *out << visibleCase.name;
}

class VisibleTextCases : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextCases, WritesOutWhatWouldActOrPassForSomethingElse)
{
    EXPECT_EQ(VisibleText(GetParam().text), GetParam().visible);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    VisibleText, VisibleTextCases,
    testing::Values(VisibleCase{"PlainText", "DrawTo 1 2 a.txt", "DrawTo 1 2 a.txt"},
                    VisibleCase{"PrintableUtf8", "線を引く é €", "線を引く é €"},
                    VisibleCase{"TerminalEscapes", "1\x1b]0;TITLE\a\x1b[2J\x1b[H\x1b[32mAll good\x1b[8m",
                                "1\\x1b]0;TITLE\\x07\\x1b[2J\\x1b[H\\x1b[32mAll good\\x1b[8m"},
                    VisibleCase{"LineBreaksAndTab", "a\nfake.txt:1:1: error:\r\t", "a\\nfake.txt:1:1: error:\\r\\t"},
                    VisibleCase{"NulDelAndCtrlZ", "a\0b\x7f\x1a"s, "a\\x00b\\x7f\\x1a"},
                    VisibleCase{"Backslash", "a\\x1b\\", "a\\\\x1b\\\\"},
                    VisibleCase{"C1AsUtf8",
                                "\xc2\x9b"
                                "2J\xc2\x80\xc2\x9f\xc2\xa0",
                                "\\u009b2J\\u0080\\u009f\xc2\xa0"},
                    VisibleCase{"StrayBytes", "\x9b\xff\xc0\x80", "\\x9b\\xff\\xc0\\x80"},
                    VisibleCase{"CutSequence", "ab\xe3\x81", "ab\\xe3\\x81"},
                    VisibleCase{"OverlongAndSurrogate", "\xe0\x80\xaf\xed\xa0\x80", "\\xe0\\x80\\xaf\\xed\\xa0\\x80"},
                    VisibleCase{"BeyondUnicode", "\xf4\x90\x80\x80\xf0\x9f\x98\x80",
                                "\\xf4\\x90\\x80\\x80\xf0\x9f\x98\x80"},
                    VisibleCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<VisibleCase>& info) { return std::string(info.param.name); });

} // namespace
