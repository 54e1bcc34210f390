/*
 * Pins down when two stamps of a file are equal. A stamp comes either from an open CFile or from
 * StampOfFile by path; both must agree while the file is untouched, and a stamp taken before a
 * change must differ from one taken after it. Where the path leads to no file, StampOfFile gives
 * an empty optional.
 */
#include "framework/core/FileStamp.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "framework/core/File.h"
#include "tests/support/ScratchFile.h"

namespace {

TEST(FileStamp, IsWhatTheOpenFoundAndStaysWhileNothingChanges)
{
    const ScratchFile file("MoveTo 1 0 1\n");
    CFile reader;
    std::error_code error;
    ASSERT_TRUE(reader.Open(file.Path(), error));
    EXPECT_EQ(reader.GetStamp(), StampOfFile(file.Path()));
    // Twelve characters and the line break make 13 bytes.
    EXPECT_EQ(reader.GetStamp().size, 13u);
    EXPECT_EQ(StampOfFile(file.Path()), StampOfFile(file.Path()));
}

// Each way in which an editor or a user changes a file changes its stamp, even
// within the same tick of the clock that stamps the times.
TEST(FileStamp, ChangesWithEveryChangeOfTheFile)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> change;
    };
    const Case cases[] = {
        {"appended", [](const std::string& path) { std::ofstream(path, std::ios::app) << "DrawTo 2 0 2\n"; }},
        {"a new file renamed over it",
         [](const std::string& path) {
             // The replacement has the same 13 bytes as the file it covers, so comparing sizes
             // alone would miss it.
             std::ofstream(path + ".new") << "MoveTo 1 0 1\n";
             std::filesystem::rename(path + ".new", path);
         }},
        {"made unreadable", [](const std::string& path) { ::chmod(path.c_str(), 0); }},
    };
    for (const Case& c : cases) {
        // Each change lasts, so every case starts from a file of its own.
        const ScratchFile file("MoveTo 1 0 1\n");
        const std::optional<CFileStamp> before = StampOfFile(file.Path());
        ASSERT_TRUE(before);
        c.change(file.Path());
        EXPECT_NE(StampOfFile(file.Path()), before) << c.name;
    }
}

TEST(FileStamp, NoneWhereThereIsNoFile)
{
    const ScratchFile file("");
    EXPECT_TRUE(StampOfFile(file.Path()));
    std::filesystem::remove(file.Path());
    EXPECT_FALSE(StampOfFile(file.Path()));
    EXPECT_FALSE(StampOfFile(file.Path() + "/below"));
}

} // namespace
