/*
 * Checks the recent-file list through its order, its round trip through settings and the text its
 * menu shows, then the shortening of long paths. The list tests build small lists of at most four
 * entries and compare them whole, in index order, so a misplaced entry fails as surely as a
 * missing one. The shortening runs as a table of cases, where name labels a case, path goes in and
 * shown must come out.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <ostream>

#include "framework/qt/RecentFileList.h"
#include "tests/support/CaseName.h"
#include "tests/support/QStringPrinting.h"

namespace {

QStringList Entries(const CRecentFileList& list)
{
    QStringList entries;
    for (int index = 0; index < list.GetCount(); ++index)
        entries.append(list[index]);
    return entries;
}

TEST(RecentFileListTest, LatestFirstWithoutDuplicatesAndTheOldestDropsOut)
{
    CRecentFileList list(QStringLiteral("Recent File List"), 4);
    // The second "/b" moves to the front instead of taking a second place, so d c b a becomes b d
    // c a; "/e" then pushes out "/a", the oldest.
    for (const char* path : {"/a", "/b", "/c", "/d", "/b", "/e"})
        list.Add(QString::fromLatin1(path));
    EXPECT_EQ(Entries(list), (QStringList{"/e", "/b", "/d", "/c"}));
    // Paths differing only in case are separate entries, so "/B" joins "/b" and the full list
    // drops "/c".
    list.Add(QStringLiteral("/B"));
    EXPECT_EQ(Entries(list), (QStringList{"/B", "/e", "/b", "/d"}));
    list.Remove(1);
    EXPECT_EQ(Entries(list), (QStringList{"/B", "/b", "/d"}));
}

TEST(RecentFileListTest, WritesExactlyItsEntriesAndReadsThemBack)
{
    // Declared before the settings so that it is destroyed after them: QSettings may still write
    // its file on destruction.
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("daltrix.conf")), QSettings::IniFormat);
    // A leftover from a longer list: writing two entries must also clear the fourth key, or it
    // would come back on the next read.
    settings.setValue(QStringLiteral("Recent File List/File4"), QStringLiteral("/stale"));
    CRecentFileList list(QStringLiteral("Recent File List"), 4);
    list.Add(QStringLiteral("/maps/old.txt"));
    list.Add(QStringLiteral("/maps/new.txt"));
    list.WriteList(settings);
    EXPECT_EQ(settings.allKeys(), (QStringList{"Recent File List/File1", "Recent File List/File2"}));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")), QStringLiteral("/maps/new.txt"));

    CRecentFileList read(QStringLiteral("Recent File List"), 4);
    read.ReadList(settings);
    EXPECT_EQ(Entries(read), Entries(list));
}

TEST(RecentFileListTest, MenuTextNumbersTheEntryAndShowsOnlyTheNameInTheCurrentFolder)
{
    CRecentFileList list(QStringLiteral("Recent File List"), 4);
    list.Add(QStringLiteral("/home/me/maps/harbour.txt"));
    list.Add(QStringLiteral("/home/me/R&D/coast.txt"));
    EXPECT_EQ(list.GetMenuText(0, QStringLiteral("/home/me/R&D")), QStringLiteral("&1 coast.txt"));
    // A parent of the file's folder is not enough to shorten the path, and the "&" in it is
    // doubled because a single one marks a menu shortcut.
    EXPECT_EQ(list.GetMenuText(0, QStringLiteral("/home/me")), QStringLiteral("&1 /home/me/R&&D/coast.txt"));
    EXPECT_EQ(list.GetMenuText(1, QStringLiteral("/home/me/maps")), QStringLiteral("&2 harbour.txt"));
    EXPECT_EQ(list.GetMenuText(1, QStringLiteral("/home/me/Maps")), QStringLiteral("&2 /home/me/maps/harbour.txt"));
    // A name's control characters and a "%1" in it show as text.
    list.Add(QStringLiteral("/home/me/a\nb\x1b[2J%1.txt"));
    EXPECT_EQ(list.GetMenuText(0, QStringLiteral("/home/me")), QStringLiteral("&1 a\\nb\\x1b[2J%1.txt"));
}

struct Abbreviation {
    const char* name;
    const char* path;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
void PrintTo(const Abbreviation& abbreviation, std::ostream* out)
{
    *out << abbreviation.name << ": " << abbreviation.path << " shown as " << abbreviation.shown;
}

class AbbreviateNameTest : public testing::TestWithParam<Abbreviation> {};

TEST_P(AbbreviateNameTest, KeepsTheTailThatFitsInThirtyCharacters)
{
    // Decoded before measuring, so the limit counts QString characters, not UTF-8 bytes: the
    // shortened Japanese path is exactly 30.
    const QString shown = AbbreviateName(QString::fromUtf8(GetParam().path), 30);
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().shown));
}

// The dots take four characters and the slash one, so a 25-character name just fits (4 + 1 + 25 =
// 30) while one of 26 stands alone. A name over the limit is still shown whole.
INSTANTIATE_TEST_SUITE_P(
    Paths, AbbreviateNameTest,
    testing::Values(
        Abbreviation{"ShortEnough", "/home/me/harbour.txt", "/home/me/harbour.txt"},
        Abbreviation{"FoldersDropFromTheFront", "/home/me/maps/japan/harbour.txt", "/.../me/maps/japan/harbour.txt"},
        Abbreviation{"ThirtyWithTheDots", "/123456789/123456789/1234567.txt", "/.../123456789/1234567.txt"},
        Abbreviation{"OnlyTheNameFitsAfterTheDots", "/a/12345678901234567890/file.txt", "/.../file.txt"},
        Abbreviation{"ExactlyThirty", "/a/an-exactly-thirty-chars.txt", "/a/an-exactly-thirty-chars.txt"},
        Abbreviation{"NameOf25AfterTheDots", "/ab/b/a-name-of-exactly-25c.txt", "/.../a-name-of-exactly-25c.txt"},
        Abbreviation{"NameOf26Alone", "/a/b/a-name-of-exactly-26ch.txt", "a-name-of-exactly-26ch.txt"},
        Abbreviation{"NameLongerThanThirty", "/maps/a-file-name-longer-than-thirty-characters.txt",
                     "a-file-name-longer-than-thirty-characters.txt"},
        Abbreviation{"JapaneseFolders", "/ホーム/地図/日本/東京/港区/芝浦/ふ頭/岸壁/北/南/東/西/港.txt",
                     "/.../港区/芝浦/ふ頭/岸壁/北/南/東/西/港.txt"}),
    CaseName());

} // namespace
