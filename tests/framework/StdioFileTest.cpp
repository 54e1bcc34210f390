#include "StdioFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ScratchFile.h"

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
        EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
        lines.emplace_back(buffer.data(), static_cast<std::size_t>(length));
    }
    EXPECT_FALSE(reader.GetReadError());
    return lines;
}

using Lines = std::vector<std::string>;

TEST(StdioFile, ReadsLinesAsTextMode)
{
    EXPECT_EQ(ReadAll("a\nb\r\nc\rd\n\ne", 256), (Lines{"a\n", "b\n", "c\rd\n", "\n", "e"}));
    EXPECT_EQ(ReadAll("a\r\r\n\r", 256), (Lines{"a\r\n", "\r"}));
    EXPECT_EQ(ReadAll("", 256), Lines{});
}

TEST(StdioFile, ControlZEndsTheData)
{
    EXPECT_EQ(ReadAll("ab\x1a" "cd\nef\n", 256), Lines{"ab"});
    EXPECT_EQ(ReadAll("\x1a\n", 256), Lines{});
}

TEST(StdioFile, ALineLongerThanTheBufferIsReadInPieces)
{
    EXPECT_EQ(ReadAll("abcdefg\nh\n", 4), (Lines{"abc", "def", "g\n", "h\n"}));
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
        const std::string bytes = std::string(crAt, 'x') + "\r\nnext\n";
        const Lines lines = ReadAll(bytes, 1 << 18);
        ASSERT_EQ(lines.size(), 2u) << crAt;
        EXPECT_EQ(lines[0], std::string(crAt, 'x') + "\n");
        EXPECT_EQ(lines[1], "next\n");
    }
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
    EXPECT_FALSE(error);
}

} // namespace
