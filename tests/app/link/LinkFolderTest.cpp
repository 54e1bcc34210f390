/*
 * Checks the folder that holds the window sockets and the names of the sockets in it. LinkFolder
 * makes or finds a folder below XDG_RUNTIME_DIR and gives an empty string when something
 * unsuitable stands there. The fixture points that variable at a temporary folder before each test
 * and sets the earlier value again afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "app/link/LinkFolder.h"

namespace {

// A runtime folder of the test's own, for the time of the test.
class LinkFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_oldRuntime); }

    QString Folder() const { return m_runtime.filePath(QStringLiteral("daltrix")); }
    // Uses lstat so that a link in the folder's place is seen as a link and not as its target. The
    // status starts zeroed, so a missing folder gives mode 0.
    mode_t Mode() const
    {
        struct stat status {};
        lstat(QFile::encodeName(Folder()).constData(), &status);
        return status.st_mode;
    }

    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
};

TEST_F(LinkFolderTest, IsMadeForTheUserAlone)
{
    EXPECT_EQ(LinkFolder(), Folder());
    EXPECT_TRUE(S_ISDIR(Mode()));
    EXPECT_EQ(Mode() & 0777, 0700u);
    // Found again as it is.
    EXPECT_EQ(LinkFolder(), Folder());
}

TEST_F(LinkFolderTest, AFolderOthersCanReachIsNotTaken)
{
    ASSERT_EQ(mkdir(QFile::encodeName(Folder()).constData(), 0755), 0);
    // The umask may have narrowed the mode given to mkdir: under 077 the folder would be 0700 and
    // so acceptable. Setting the mode again makes it 0755 for certain.
    chmod(QFile::encodeName(Folder()).constData(), 0755);
    EXPECT_EQ(LinkFolder(), QString());
    // Nothing of it is changed.
    EXPECT_EQ(Mode() & 0777, 0755u);
}

TEST_F(LinkFolderTest, ALinkOrAFileInItsPlaceIsNotTaken)
{
    QTemporaryDir elsewhere;
    // The target is a real directory open to its owner alone, so the link is the reason for the
    // refusal.
    ASSERT_TRUE(QFile::link(elsewhere.path(), Folder()));
    EXPECT_EQ(LinkFolder(), QString());
    // This removes the link and not its target, clearing the name for the plain file.
    ASSERT_TRUE(QFile::remove(Folder()));
    QFile file(Folder());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(LinkFolder(), QString());
}

TEST(WindowSocket, NamesItsProcess)
{
    EXPECT_EQ(WindowSocketPath(QStringLiteral("/run/daltrix"), 4242), QStringLiteral("/run/daltrix/window-4242"));
    // A folder's name is no pattern.
    EXPECT_EQ(WindowSocketPath(QStringLiteral("/run/x%1y%3/daltrix"), 4242),
              QStringLiteral("/run/x%1y%3/daltrix/window-4242"));
    EXPECT_EQ(WindowSocketProcess(QStringLiteral("window-4242")), 4242);
    // A result of 0 means the name belongs to no process. Signs and leading zeros are refused too,
    // so window-042 is not another name for process 42.
    for (const char* name : {"window-", "window-0", "window--1", "window-042", "window-12x", "other-12", "window-+1"})
        EXPECT_EQ(WindowSocketProcess(QString::fromLatin1(name)), 0) << name;
}

} // namespace
