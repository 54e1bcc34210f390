// Qt's own warnings on the program's error stream name folders as they came;
// they show them in the visible form as daltrix's own messages do.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

TEST(VisibleMessages, QtsWarningsShowAFoldersControlCharactersWrittenOut)
{
    const QTemporaryDir scratch;
    // A runtime folder others may enter, which Qt warns of by name.
    const QString runtime = scratch.filePath(QStringLiteral("run\x1b[2J%1"));
    ASSERT_EQ(mkdir(QFile::encodeName(runtime).constData(), 0755), 0);
    chmod(QFile::encodeName(runtime).constData(), 0755);

    QProcess daltrix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    daltrix.setProcessEnvironment(environment);
    // A line for no window ends the program once it has looked for one.
    daltrix.start(QStringLiteral(DALTRIX_EXECUTABLE), {QStringLiteral("--line"), QStringLiteral("1")});
    ASSERT_TRUE(daltrix.waitForFinished(30000));
    const QByteArray err = daltrix.readAllStandardError();
    EXPECT_TRUE(err.contains(QFile::encodeName(scratch.filePath(QStringLiteral("run\\x1b[2J%1")))))
        << err.toStdString();
    EXPECT_FALSE(err.contains('\x1b')) << err.toStdString();
}

} // namespace
