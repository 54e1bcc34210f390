#include "framework/qt/FileWatcher.h"

#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "tests/support/FileEdits.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/Wait.h"

namespace {

// Short, since a test's writes are all done before the event that tells of the
// first is handled.
constexpr int kQuiet = 50;
// Long enough for a change that were to come to come.
constexpr int kSilence = 10 * kQuiet;

// A watch on a scratch file that counts what it is told.
class WatchedFile {
public:
    WatchedFile()
    {
        QObject::connect(&m_watcher, &CFileWatcher::Changed, [this] { ++m_changes; });
        m_watcher.Watch(m_file.Path(), StampOfFile(m_file.Path()));
    }

    // Waits for the first change.
    testing::AssertionResult WaitForChange()
    {
        return WaitUntil("whether a change was told", true, [this] { return m_changes > 0; });
    }

    // The changes told once the file has long been quiet.
    int ChangesAfterSilence()
    {
        QTest::qWait(kSilence);
        return m_changes;
    }

    // Waits for the change and the silence after it, and counts from 0 again:
    // the changes told.
    int ChangesTold()
    {
        EXPECT_TRUE(WaitForChange());
        const int told = ChangesAfterSilence();
        m_changes = 0;
        return told;
    }

    ScratchFile m_file{"RefPoint N0d0m0s E0d0m0s 0 1.0\n"};
    CFileWatcher m_watcher{kQuiet};
    int m_changes = 0;
};

class FileWatcherTest : public testing::Test, protected WatchedFile {};

// However the file changes, one change is told, once it has been quiet.
TEST(FileWatcher, EachWayOfChangingTheFileIsToldOnce)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> change;
    };
    const Case cases[] = {
        {"written in place", [](const std::string& path) { WriteInPlace(path, "MoveTo 1 0 1\n"); }},
        {"appended to", [](const std::string& path) { Append(path, "MoveTo 1 0 1\n"); }},
        {"saved by renaming a new file over it", [](const std::string& path) { SaveByRename(path, "MoveTo 1 0 1\n"); }},
        {"deleted", [](const std::string& path) { std::filesystem::remove(path); }},
        {"made unreadable", [](const std::string& path) { ::chmod(path.c_str(), 0); }},
        {"written many times over",
         [](const std::string& path) {
             for (int i = 0; i < 20; ++i)
                 Append(path, "DrawTo 1 0 1\n");
         }},
    };
    for (const Case& c : cases) {
        WatchedFile watched;
        c.change(watched.m_file.Path());
        EXPECT_TRUE(watched.WaitForChange()) << c.name;
        EXPECT_EQ(watched.ChangesAfterSilence(), 1) << c.name;
    }
}

// A file that an editor replaced is watched in its turn, and so is one made
// anew after it was deleted, or that was absent from the start.
TEST_F(FileWatcherTest, TheFileThatTakesItsPlaceIsWatched)
{
    SaveByRename(m_file.Path(), "MoveTo 1 0 1\n");
    EXPECT_EQ(ChangesTold(), 1);
    m_watcher.SetKnown(StampOfFile(m_file.Path()));
    Append(m_file.Path(), "DrawTo 1 0 1\n");
    EXPECT_EQ(ChangesTold(), 1);

    std::filesystem::remove(m_file.Path());
    EXPECT_EQ(ChangesTold(), 1);
    m_watcher.SetKnown(std::nullopt);
    WriteInPlace(m_file.Path(), "MoveTo 2 0 2\n");
    EXPECT_EQ(ChangesTold(), 1);
    m_watcher.SetKnown(StampOfFile(m_file.Path()));
    Append(m_file.Path(), "DrawTo 1 0 1\n");
    EXPECT_EQ(ChangesTold(), 1);

    const std::string absent = (m_file.Folder() / "later.txt").string();
    m_watcher.Watch(absent, std::nullopt);
    EXPECT_EQ(ChangesAfterSilence(), 0);
    WriteInPlace(absent, "MoveTo 1 0 1\n");
    EXPECT_EQ(ChangesTold(), 1);
}

TEST_F(FileWatcherTest, OtherFilesInTheFolderGoUnheard)
{
    const std::filesystem::path other = m_file.Folder() / "other.txt";
    WriteInPlace(other.string(), "MoveTo 1 0 1\n");
    SaveByRename(other.string(), "MoveTo 2 0 2\n");
    std::filesystem::rename(other, m_file.Folder() / "renamed.txt");
    std::filesystem::remove(m_file.Folder() / "renamed.txt");
    EXPECT_EQ(ChangesAfterSilence(), 0);

    Append(m_file.Path(), "MoveTo 1 0 1\n");
    EXPECT_TRUE(WaitForChange());
    EXPECT_EQ(ChangesAfterSilence(), 1);
}

// The file changed between its reading and the start of the watch.
TEST_F(FileWatcherTest, AFileThatIsNoLongerAsKnownCountsAsChangedAtOnce)
{
    const std::optional<CFileStamp> read = StampOfFile(m_file.Path());
    Append(m_file.Path(), "MoveTo 1 0 1\n");
    m_watcher.Watch(m_file.Path(), read);
    EXPECT_TRUE(WaitForChange());
    EXPECT_EQ(ChangesAfterSilence(), 1);
}

TEST_F(FileWatcherTest, NothingIsToldOnceStopped)
{
    Append(m_file.Path(), "MoveTo 1 0 1\n");
    m_watcher.Stop();
    SaveByRename(m_file.Path(), "MoveTo 2 0 2\n");
    EXPECT_EQ(ChangesAfterSilence(), 0);
}

} // namespace
