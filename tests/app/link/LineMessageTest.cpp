/*
 * Checks the one-line text messages used to ask a window for a line of a file and to answer. What
 * a Format function writes must come back unchanged from the matching Parse function, which takes
 * the line without its final newline, so the tests chop that off first. A refusal is an empty
 * result, and tables of bad input pin what has to be refused.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <climits>
#include <string>

#include "app/link/LineMessage.h"

namespace {

TEST(LineMessage, ALineNumberIsDigitsFromOneToTheLargestInt)
{
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"1", 1},
        {"188", 188},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"0", 0},
        {"-5", 0},
        {"+5", 0},
        {" 5", 0},
        {"5 ", 0},
        {"", 0},
        {"5x", 0},
        {"2147483648", 0},
        {"99999999999999999999", 0},
        {"１２", 0},
        {"0x10", 0},
    };
    for (const auto& c : cases) {
        // A refusal becomes 0 here, so a 0 in the table means no line number. Leading zeros pass,
        // 007 giving 7, but 2147483648, one past INT_MAX, is refused rather than wrapped.
        const auto line = ParseLineNumber(c.text);
        EXPECT_EQ(line.value_or(0), c.line) << '"' << c.text << '"';
    }
}

TEST(LineMessage, AFileNameOfAnyBytesGoesThereAndBack)
{
    // The names hold a space, quotes, a newline and bytes that are not UTF-8. The %41 must come
    // back as those three characters and not as A, so the percent sign itself needs escaping.
    for (const std::string& path : {std::string("/maps/harbour.txt"), std::string("/a b/\"q\" 's';$(x) %41.txt"),
                                    std::string("/new\nline/-leading"), std::string("/no-utf8-\xff\xfe.txt")}) {
        const QByteArray message = FormatLineRequest({CLineRequest::Go, 12, path});
        ASSERT_TRUE(message.endsWith('\n'));
        // One line of printable ASCII whatever the name holds.
        const QByteArray line = message.chopped(1);
        EXPECT_FALSE(line.contains('\n'));
        // The range is 32 to 126. A byte such as 0xff fails it whether char is signed, making it
        // negative, or unsigned.
        for (const char byte : line)
            EXPECT_TRUE(byte > ' ' - 1 && byte < 127) << static_cast<int>(byte);
        const auto request = ParseLineRequest(line);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->kind, CLineRequest::Go);
        EXPECT_EQ(request->line, 12);
        EXPECT_EQ(request->path, path);

        const auto state = ParseWindowState(FormatWindowState({123456789012345, path}).chopped(1));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->path, path);
        EXPECT_EQ(state->activeTime, 123456789012345);
    }
    // A window with no file open has an empty path, which must survive the trip and not read as
    // malformed.
    const auto noFile = ParseWindowState(FormatWindowState({5, {}}).chopped(1));
    ASSERT_TRUE(noFile);
    EXPECT_EQ(noFile->path, "");
}

TEST(LineMessage, MalformedRequestsAreRefused)
{
    for (const char* message : {
             "",
             "QUERY ",
             "query",
             "GO",
             "GO 5",
             "GO 5 %2Fa extra",
             "GO 0 %2Fa",
             "GO -1 %2Fa",
             "GO x %2Fa",
             "GO 2147483648 %2Fa",
             "GO 5 relative.txt",
             "GO 5 -",
             "GO 5 %2Fa%00b",
             "GO  5 %2Fa",
             "HELLO",
             "QUERY\r",
             "WINDOW 1 -",
         }) {
        EXPECT_FALSE(ParseLineRequest(QByteArray(message))) << '"' << message << '"';
    }
    // These two show that the refusals above come from the defects in the messages and not from a
    // parser that refuses everything.
    EXPECT_TRUE(ParseLineRequest("QUERY"));
    EXPECT_TRUE(ParseLineRequest("GO 5 %2Fa"));
}

TEST(LineMessage, RepliesGoThereAndBack)
{
    for (const CLineReply reply :
         {CLineReply{CLineReply::Shown, 0}, CLineReply{CLineReply::PastEnd, 18}, CLineReply{CLineReply::NotShown, 0},
          CLineReply{CLineReply::Malformed, 0}, CLineReply{CLineReply::TooLong, 0}}) {
        const auto parsed = ParseLineReply(FormatLineReply(reply).chopped(1));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->kind, reply.kind);
        EXPECT_EQ(parsed->lastLine, reply.lastLine);
    }
    // SHOWN takes no number while PAST-END needs one, so an extra or a missing number is refused.
    for (const char* message : {"", "SHOWN 1", "PAST-END", "PAST-END x", "OK"})
        EXPECT_FALSE(ParseLineReply(QByteArray(message))) << message;
}

} // namespace
