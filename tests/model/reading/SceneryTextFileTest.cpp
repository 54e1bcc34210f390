#include "model/reading/SceneryTextFile.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/CaseName.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/SeededSequence.h"

namespace {

std::vector<std::string> ReadAll(const std::string& bytes, int maxCount)
{
    const ScratchFile file(bytes);
    CSceneryTextFile reader;
    std::error_code error;
    EXPECT_TRUE(reader.Open(file.Path(), error)) << error.message();
    std::vector<std::string> lines;
    std::vector<char> buffer(static_cast<std::size_t>(maxCount));
    while (const int length = reader.ReadString(buffer.data(), maxCount)) {
        EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
        lines.emplace_back(buffer.data(), static_cast<std::size_t>(length));
    }
    EXPECT_FALSE(reader.GetReadError());
    return lines;
}

// The same through ReadStringView; a line it copies goes into the buffer given.
// Every third line is read with ReadString, so that the two mix as a reader
// may mix them.
std::vector<std::string> ReadAllViews(const std::string& bytes, int maxCount)
{
    const ScratchFile file(bytes);
    CSceneryTextFile reader;
    std::error_code error;
    EXPECT_TRUE(reader.Open(file.Path(), error)) << error.message();
    std::vector<std::string> lines;
    std::vector<char> buffer(static_cast<std::size_t>(std::max(maxCount, 1)));
    for (int i = 0;; ++i) {
        if (i % 3 == 2) {
            const int length = reader.ReadString(buffer.data(), maxCount);
            if (length == 0)
                break;
            lines.emplace_back(buffer.data(), static_cast<std::size_t>(length));
            continue;
        }
        const std::string_view line = reader.ReadStringView(buffer.data(), maxCount);
        if (line.empty())
            break;
        lines.emplace_back(line);
    }
    EXPECT_FALSE(reader.GetReadError());
    return lines;
}

using Lines = std::vector<std::string>;

struct TextModeCase {
    const char* name;
    std::string bytes;
    int maxCount;
    Lines lines;
};

void PrintTo(const TextModeCase& c, std::ostream* out)
{
    *out << c.name << ": " << testing::PrintToString(c.bytes) << " in lines of at most " << c.maxCount - 1
         << " characters";
}

const TextModeCase kTextModeCases[] = {
    {"LineEnds", "a\nb\r\nc\rd\n\ne", 256, {"a\n", "b\n", "c\rd\n", "\n", "e"}},
    {"CarriageReturnsBeforeALineFeed", "a\r\r\n\r", 256, {"a\r\n", "\r"}},
    {"Empty", "", 256, {}},
    {"ControlZEndsTheData",
     "ab\x1a"
     "cd\nef\n",
     256,
     {"ab"}},
    {"ControlZFirst", "\x1a\n", 256, {}},
    // A line longer than the buffer is read in pieces.
    {"LongLine", "abcdefg\nh\n", 4, {"abc", "def", "g\n", "h\n"}},
    {"LineFeedInAPieceOfItsOwn", "abc\n", 4, {"abc", "\n"}},
    {"NulBytesStayInTheLine", std::string("a\0b\n", 4), 256, {std::string("a\0b\n", 4)}},
};

class TextModeTable : public testing::TestWithParam<TextModeCase> {};

// ReadString copies every line; ReadStringView copies only what it must.
TEST_P(TextModeTable, CopiesAndViewsGiveTheLines)
{
    const TextModeCase& c = GetParam();
    EXPECT_EQ(ReadAll(c.bytes, c.maxCount), c.lines);
    EXPECT_EQ(ReadAllViews(c.bytes, c.maxCount), c.lines);
}

INSTANTIATE_TEST_SUITE_P(SceneryTextFile, TextModeTable, testing::ValuesIn(kTextModeCases), CaseName());

TEST(SceneryTextFile, ACarriageReturnLineFeedAcrossBlocksIsOneLineFeed)
{
    // The reader fills its buffer 64 KiB at a time.
    for (const std::size_t crAt : {65535u, 65536u, 131071u}) {
        const std::string bytes = std::string(crAt, 'x') + "\r\nnext\n";
        const Lines expected{std::string(crAt, 'x') + "\n", "next\n"};
        EXPECT_EQ(ReadAll(bytes, 1 << 18), expected) << crAt;
        EXPECT_EQ(ReadAllViews(bytes, 1 << 18), expected) << crAt;
    }
}

// The text-mode rules read one character at a time: the plain form of ReadString.
std::vector<std::string> ReadAllOneByOne(const std::string& bytes, int maxCount)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    bool atEnd = false;
    while (!atEnd) {
        std::string line;
        while (static_cast<int>(line.size()) < maxCount - 1 && pos < bytes.size()) {
            char c = bytes[pos];
            if (c == '\x1a') {
                atEnd = true;
                break;
            }
            ++pos;
            if (c == '\r' && pos < bytes.size() && bytes[pos] == '\n') {
                c = '\n';
                ++pos;
            }
            line += c;
            if (c == '\n')
                break;
        }
        if (line.empty())
            break;
        lines.push_back(line);
    }
    return lines;
}

TEST(SceneryTextFile, ReadsAsTheOneByOneRulesDo)
{
    // Lines of every length around the limits and the 64 KiB blocks, with line
    // feeds, carriage returns and 0x1A bytes where they are hardest to handle.
    SeededSequence random(12345);
    const char specials[] = {'\n', '\r', '\r', ' '};
    for (int round = 0; round < 36; ++round) {
        std::string bytes(static_cast<std::size_t>(70000 + random.Below(80000)), 'x');
        for (std::size_t at = random.Below(40); at < bytes.size(); at += 1 + random.Below(round % 2 ? 30 : 400))
            bytes[at] = specials[random.Below(4)];
        // A carriage return and line feed at or next to the end of the first block.
        bytes.replace(65533 + static_cast<std::size_t>(round % 6), 2, "\r\n");
        if (round % 3 == 0)
            bytes[random.Below(static_cast<unsigned>(bytes.size()))] = '\x1a';
        for (const int maxCount : {1, 2, 4, 256, 1024}) {
            const Lines expected = ReadAllOneByOne(bytes, maxCount);
            ASSERT_EQ(ReadAll(bytes, maxCount), expected) << round << ' ' << maxCount;
            ASSERT_EQ(ReadAllViews(bytes, maxCount), expected) << round << ' ' << maxCount;
        }
    }
}

struct StopCase {
    const char* name;
    std::string bytes;
    std::uint64_t stop;
    int maxCount;
    Lines beforeTheStop;
    bool stopped;
};

void PrintTo(const StopCase& c, std::ostream* out)
{
    *out << c.name << ": " << testing::PrintToString(c.bytes) << " stopped at byte " << c.stop;
}

const StopCase kStopCases[] = {
    {"AfterALineFeed", "ab\ncd\n", 3, 256, {"ab\n"}, true},
    {"AtTheEnd", "ab\n", 3, 256, {"ab\n"}, true},
    {"AfterALineReadInPieces", "abcdefg\nh\n", 8, 4, {"abc", "def", "g\n"}, true},
    {"AfterCarriageReturnAndLineFeed", "ab\r\ncd\n", 4, 256, {"ab\n"}, true},
    {"AtTheEdgeOfABlock", std::string(65535, 'x') + "\nnext\n", 65536, 1 << 18, {std::string(65535, 'x') + "\n"}, true},
    // A stop that would cut a line or a CR LF does not hold.
    {"InsideALine", "ab\ncd\n", 4, 256, {"ab\n", "cd\n"}, false},
    {"BetweenCarriageReturnAndLineFeed", "ab\r\ncd\n", 3, 256, {"ab\n", "cd\n"}, false},
    {"AfterALoneCarriageReturn", "ab\rcd\n", 3, 256, {"ab\rcd\n"}, false},
    {"AfterAControlZ", "a\x1a\ncd\n", 3, 256, {"a"}, false},
    {"PastTheEnd", "ab\n", 9, 256, {"ab\n"}, false},
};

class StopTable : public testing::TestWithParam<StopCase> {};

// The data ends at a stop that holds; moved on, it goes on as if there had been
// none.
TEST_P(StopTable, EndsTheDataOnlyBetweenLines)
{
    const StopCase& c = GetParam();
    const ScratchFile file(c.bytes);
    CSceneryTextFile reader;
    std::error_code error;
    ASSERT_TRUE(reader.Open(file.Path(), error));
    reader.StopAt(c.stop);
    std::vector<char> buffer(static_cast<std::size_t>(c.maxCount));
    Lines lines;
    while (const int length = reader.ReadString(buffer.data(), c.maxCount))
        lines.emplace_back(buffer.data(), static_cast<std::size_t>(length));
    EXPECT_EQ(lines, c.beforeTheStop);
    EXPECT_EQ(reader.IsStopped(), c.stopped);
    if (c.stopped) {
        EXPECT_EQ(reader.GetPosition(), c.stop);
    }
    reader.StopAt(CSceneryTextFile::kNoStop);
    while (const int length = reader.ReadString(buffer.data(), c.maxCount))
        lines.emplace_back(buffer.data(), static_cast<std::size_t>(length));
    EXPECT_EQ(lines, ReadAll(c.bytes, c.maxCount));
}

INSTANTIATE_TEST_SUITE_P(SceneryTextFile, StopTable, testing::ValuesIn(kStopCases), CaseName());

TEST(SceneryTextFile, FindsALineBeginningWithATextAcrossBlocksAndReadsFromItOnASecondDescriptor)
{
    // The line feed and the text lie on either side of the 64 KiB blocks'
    // edges, or just before them.
    for (const std::size_t filler : {65500u, 65509u, 65512u, 65515u, 65519u, 65522u, 65525u}) {
        SCOPED_TRACE(filler);
        const std::string bytes = "RefPoint a\nxRefPoint\n" + std::string(filler, 'x') + "\nRefPoint b\nend\n";
        const std::uint64_t second = bytes.find("RefPoint b");
        const ScratchFile file(bytes);
        CSceneryTextFile reader;
        std::error_code error;
        ASSERT_TRUE(reader.Open(file.Path(), error));
        EXPECT_EQ(reader.GetLength(), bytes.size());
        EXPECT_EQ(reader.FindLineBeginningWith("RefPoint", 1, bytes.size()), second);
        EXPECT_EQ(reader.FindLineBeginningWith("RefPoint", second, bytes.size()), second);
        EXPECT_EQ(reader.FindLineBeginningWith("RefPoint", 1, second), 0u);
        EXPECT_EQ(reader.FindLineBeginningWith("RefPoint", second + 1, bytes.size()), 0u);

        CSceneryTextFile rest;
        ASSERT_TRUE(rest.OpenAt(reader, second, error));
        EXPECT_EQ(rest.GetStamp(), reader.GetStamp());
        char buffer[256];
        EXPECT_EQ(std::string(rest.ReadStringView(buffer, 256)), "RefPoint b\n");
        EXPECT_EQ(std::string(rest.ReadStringView(buffer, 256)), "end\n");
        EXPECT_EQ(rest.ReadString(buffer, 256), 0);
        // The first reader's position is its own.
        EXPECT_EQ(std::string(reader.ReadStringView(buffer, 256)), "RefPoint a\n");
    }
}

} // namespace
