/*
 * Checks CStdioFile's text-mode line reading against files written from literal bytes. ReadAll and
 * ReadAllViews open a scratch file and collect its lines until a read gives none, the first
 * through ReadString and the second through a mix of ReadStringView and ReadString. Most tests
 * compare the result with lines spelled out by hand; the last compares both with ReadAllOneByOne,
 * which applies the same rules to the bytes in memory, over seeded contents. One test covers which
 * paths Open accepts.
 */
#include "StdioFile.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ScratchFile.h"
#include "SeededSequence.h"

namespace {

std::vector<std::string> ReadAll(const std::string& bytes, int maxCount)
{
    const ScratchFile file(bytes);
    CStdioFile reader;
    std::error_code error;
    EXPECT_TRUE(reader.Open(file.Path(), error)) << error.message();
    std::vector<std::string> lines;
    std::vector<char> buffer(static_cast<std::size_t>(maxCount));
    while (const int length = reader.ReadString(buffer.data(), maxCount)) {
        // A length is at most maxCount - 1, since the terminator needs a place too; a longer one
        // would index past the buffer here.
        EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
        lines.emplace_back(buffer.data(), static_cast<std::size_t>(length));
    }
    // A length of 0 ends the loop whatever caused it, so this check tells the end of the data from
    // a failed read.
    EXPECT_FALSE(reader.GetReadError());
    return lines;
}

// The same through ReadStringView; a line it copies goes into the buffer given.
// Every third line is read with ReadString, so that the two mix as a reader
// may mix them.
std::vector<std::string> ReadAllViews(const std::string& bytes, int maxCount)
{
    const ScratchFile file(bytes);
    CStdioFile reader;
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
        // Copied at once, since the view may point into storage that the next read overwrites.
        lines.emplace_back(line);
    }
    EXPECT_FALSE(reader.GetReadError());
    return lines;
}

using Lines = std::vector<std::string>;

TEST(StdioFile, ReadsLinesAsTextMode)
{
    EXPECT_EQ(ReadAll("a\nb\r\nc\rd\n\ne", 256), (Lines{"a\n", "b\n", "c\rd\n", "\n", "e"}));
    // The first carriage return is followed by another, not by a line feed, so it stays; the
    // second joins its line feed; the last has nothing after it and stays.
    EXPECT_EQ(ReadAll("a\r\r\n\r", 256), (Lines{"a\r\n", "\r"}));
    EXPECT_EQ(ReadAll("", 256), Lines{});
}

TEST(StdioFile, ControlZEndsTheData)
{
    // The literal is split because c and d are hex digits and would otherwise be taken into the
    // escape before them.
    EXPECT_EQ(ReadAll("ab\x1a" "cd\nef\n", 256), Lines{"ab"});
    EXPECT_EQ(ReadAll("\x1a\n", 256), Lines{});
}

TEST(StdioFile, ALineLongerThanTheBufferIsReadInPieces)
{
    EXPECT_EQ(ReadAll("abcdefg\nh\n", 4), (Lines{"abc", "def", "g\n", "h\n"}));
    // The three letters and the terminator fill the buffer, so the line feed comes alone as the
    // next piece.
    EXPECT_EQ(ReadAll("abc\n", 4), (Lines{"abc", "\n"}));
}

TEST(StdioFile, NulBytesAreKeptInTheLine)
{
    EXPECT_EQ(ReadAll(std::string("a\0b\n", 4), 256), Lines{std::string("a\0b\n", 4)});
}

TEST(StdioFile, ACarriageReturnLineFeedAcrossBlocksIsOneLineFeed)
{
    // The reader fills its buffer 64 KiB at a time.
    for (const std::size_t crAt : {65535u, 65536u, 131071u}) {
        // 65535 puts the carriage return last in the first block and its line feed first in the
        // second, 65536 puts both at the start of the second, and 131071 splits them between the
        // second and the third.
        const std::string bytes = std::string(crAt, 'x') + "\r\nnext\n";
        const Lines lines = ReadAll(bytes, 1 << 18);
        ASSERT_EQ(lines.size(), 2u) << crAt;
        EXPECT_EQ(lines[0], std::string(crAt, 'x') + "\n");
        EXPECT_EQ(lines[1], "next\n");
    }
}

TEST(StdioFile, AViewGivesTheLinesThatReadStringGives)
{
    EXPECT_EQ(ReadAllViews("a\nb\r\nc\rd\n\ne", 256), (Lines{"a\n", "b\n", "c\rd\n", "\n", "e"}));
    EXPECT_EQ(ReadAllViews("ab\x1a" "cd\nef\n", 256), Lines{"ab"});
    EXPECT_EQ(ReadAllViews("abcdefg\nh\n", 4), (Lines{"abc", "def", "g\n", "h\n"}));
    EXPECT_EQ(ReadAllViews(std::string("a\0b\n", 4), 256), Lines{std::string("a\0b\n", 4)});
    EXPECT_EQ(ReadAllViews("", 256), Lines{});
}

TEST(StdioFile, OpensRegularFilesOnly)
{
    const ScratchFile file("x");
    CStdioFile reader;
    std::error_code error;
    EXPECT_FALSE(reader.Open(file.Folder().string(), error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_FALSE(reader.Open("/dev/null", error));
    EXPECT_TRUE(error);
    EXPECT_FALSE(reader.Open((file.Folder() / "missing").string(), error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(reader.Open(file.Path(), error));
    // The variable still holds the missing file's error from the call before, so a successful Open
    // has to clear it.
    EXPECT_FALSE(error);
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
            // The pair counts as one character, so it still fits where a single place is left.
            if (c == '\r' && pos < bytes.size() && bytes[pos] == '\n') {
                c = '\n';
                ++pos;
            }
            line += c;
            if (c == '\n')
                break;
        }
        // Either the data is used up or maxCount is 1, which has room for the terminator alone.
        // Without this exit the loop would not end, as atEnd is set only by 0x1A.
        if (line.empty())
            break;
        lines.push_back(line);
    }
    return lines;
}

TEST(StdioFile, ReadsAsTheOneByOneRulesDo)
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

} // namespace
