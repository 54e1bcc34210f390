/*
 * Exercises CFile against real files: what it agrees to open, what a read returns and which error
 * comes back. Open and ReadAt report through the error code passed in, with false or -1 as the
 * sign of failure.
 */
#include "framework/core/File.h"

#include <gtest/gtest.h>
#include <string>
#include <system_error>

#include "tests/support/ScratchFile.h"

namespace {

TEST(File, OpensRegularFilesOnly)
{
    const ScratchFile file("x");
    CFile reader;
    std::error_code error;
    EXPECT_FALSE(reader.Open(file.Folder().string(), error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_FALSE(reader.IsOpen());
    // A character device can be opened and read without end, so it is refused by its kind.
    EXPECT_FALSE(reader.Open("/dev/zero", error));
    EXPECT_EQ(error, NotARegularFileError());
    EXPECT_EQ(error.message(), "Not a regular file");
    EXPECT_FALSE(reader.Open((file.Folder() / "missing").string(), error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // The same reader opens a file after three refusals, and success clears the error left by the
    // last one.
    EXPECT_TRUE(reader.Open(file.Path(), error));
    EXPECT_FALSE(error);
    EXPECT_TRUE(reader.IsOpen());
}

// Each read says where it starts, on either descriptor of the file, in any order.
TEST(File, ReadsAtTheBytesItIsToldOnBothDescriptorsOfTheFile)
{
    const ScratchFile file("0123456789");
    CFile first;
    std::error_code error;
    ASSERT_TRUE(first.Open(file.Path(), error));
    CFile second;
    ASSERT_TRUE(second.OpenSameAs(first, error));
    EXPECT_EQ(second.GetStamp(), first.GetStamp());
    char buffer[8];
    ASSERT_EQ(first.ReadAt(6, buffer, 3, error), 3);
    EXPECT_EQ(std::string(buffer, 3), "678");
    ASSERT_EQ(second.ReadAt(0, buffer, 4, error), 4);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    // Only bytes 8 and 9 remain of the ten, so the count is short; a read at 10 gives 0 without an
    // error.
    ASSERT_EQ(first.ReadAt(8, buffer, 8, error), 2);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(second.ReadAt(10, buffer, 8, error), 0);
    EXPECT_FALSE(error);
}

TEST(File, AReadThatFailsSaysWhy)
{
    CFile file;
    std::error_code error;
    // Opens as a regular file and fails at the first read.
    ASSERT_TRUE(file.Open("/proc/self/mem", error));
    char buffer[8];
    // Offset 0 stands for address 0 of this process, which is not mapped.
    EXPECT_EQ(file.ReadAt(0, buffer, sizeof buffer, error), -1);
    EXPECT_EQ(error, std::errc::io_error);
}

} // namespace
