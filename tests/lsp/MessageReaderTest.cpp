/*
 * Checks that the frame reader gives the same messages however a byte stream is cut, reads on
 * after faulty input and keeps its memory bounded. ReadAll feeds a fresh reader piece by piece and
 * drains it after each piece. Bodies then turns the messages into strings, a faulty one into the
 * word fault, so that a whole stream compares with one list.
 */
#include "lsp/MessageFraming.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Everything the reader gives for the bytes, fed in pieces of the size.
std::vector<CMessageReader::Message> ReadAll(const std::string& bytes, std::size_t piece)
{
    CMessageReader reader;
    std::vector<CMessageReader::Message> messages;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        reader.Feed(std::string_view(bytes).substr(at, piece));
        // One piece can complete several frames: at piece size 1000 all four frames of the first
        // test arrive together.
        while (auto message = reader.Next())
            messages.push_back(*message);
    }
    return messages;
}

std::vector<std::string> Bodies(const std::vector<CMessageReader::Message>& messages)
{
    std::vector<std::string> bodies;
    for (const auto& message : messages)
        bodies.push_back(message.fault.empty() ? message.body : "fault");
    return bodies;
}

TEST(MessageReader, FramesCutAnywhereGiveTheSameBodies)
{
    const std::string bytes = Frame("{\"a\":1}") + "content-length:  2 \r\nContent-Type: x\r\n\r\n[]" + Frame("")
        + Frame("\xe6\x97\xa5\r\n\r\nContent-Length: 9");
    const std::vector<std::string> expected = {"{\"a\":1}", "[]", "", "\xe6\x97\xa5\r\n\r\nContent-Length: 9"};
    for (const std::size_t piece : {1u, 2u, 7u, 1000u})
        EXPECT_EQ(Bodies(ReadAll(bytes, piece)), expected) << piece;
}

TEST(MessageReader, AFaultIsToldOnceAndTheNextFrameIsRead)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> bodies;
    };
    const std::string next = Frame("{}");
    // However many bytes a bad start spoils, it must give one fault: the {} right after
    // "Content-Length: x" is skipped, and just the one from next is read.
    const Case cases[] = {
        {"Content-Length: x\r\n\r\n{}" + next, {"fault", "{}"}},
        {"Content-Length: -1\r\n\r\n" + next, {"fault", "{}"}},
        {"Content-Length: 99999999999999999999999\r\n\r\n" + next, {"fault", "{}"}},
        {"Content-Type: text\r\n\r\nabc" + next, {"fault", "{}"}},
        {"garbage\r\n\r\n" + next + next, {"fault", "{}", "{}"}},
        {std::string(10000, 'x') + next, {"fault", "{}"}},
        // A length beyond the bound: the body is passed over, never held.
        {"Content-Length: " + std::to_string(CMessageReader::kMaxBody + 1) + "\r\n\r\n"
             + std::string(CMessageReader::kMaxBody + 1, '{') + next,
         {"fault", "{}"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bodies(ReadAll(c.bytes, 1 << 16)), c.bodies) << c.bytes.substr(0, 40);
        EXPECT_EQ(Bodies(ReadAll(c.bytes, 3)).size(), c.bodies.size()) << c.bytes.substr(0, 40);
    }
}

TEST(MessageReader, HoldsNoMoreThanTheBoundsWhateverComes)
{
    CMessageReader reader;
    const std::string junk(1 << 20, 'j');
    for (int i = 0; i < 200; ++i) {
        reader.Feed(junk);
        while (reader.Next()) {}
        // 200 MiB go in altogether, yet at most one header's bound and the latest 1 MiB piece may
        // remain.
        EXPECT_LE(reader.Held(), CMessageReader::kMaxHeader + junk.size());
    }
}

} // namespace
