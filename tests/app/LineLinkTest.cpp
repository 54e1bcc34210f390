#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <memory>

#include "DaltrixIds.h"
#include "DaltrixResources.h"
#include "EditorLinkFixture.h"
#include "LinkFolder.h"
#include "Resources.h"

namespace {

// What a daltrix process of the test left: its exit status and what it wrote.
struct Sent {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A window of the test's process, with daltrix processes started beside it as a
// user's editor starts them, which reach it through the line link while the test
// waits on them with its event loop running.
class LineLinkTest : public EditorLinkTest {
protected:
    void SetUp() override
    {
        EditorLinkTest::SetUp();
        m_scenery = WriteFile(QStringLiteral("maps/long-line.txt"), kLongLineScenery);
        m_other = WriteFile(QStringLiteral("maps/other.txt"), kLongLineScenery);
    }
    void TearDown() override
    {
        for (auto& process : m_windows) {
            process->kill();
            process->waitForFinished();
        }
        EditorLinkTest::TearDown();
    }

    std::unique_ptr<QProcess> StartDaltrix(const QStringList& arguments) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(m_scratch.path());
        process->start(QStringLiteral(DALTRIX_EXECUTABLE), arguments);
        return process;
    }

    // A daltrix run to its end, while this window goes on answering.
    Sent Send(const QStringList& arguments) const
    {
        const auto process = StartDaltrix(arguments);
        const bool ended = QTest::qWaitFor([&] { return process->state() == QProcess::NotRunning; }, 20000);
        EXPECT_TRUE(ended) << "daltrix " << arguments.join(' ').toStdString() << " did not end";
        if (!ended) {
            process->kill();
            process->waitForFinished();
            return {};
        }
        return {process->exitCode(), process->readAllStandardOutput(), process->readAllStandardError()};
    }

    // A window of another process, once it listens.
    QProcess* StartWindow(const QStringList& arguments)
    {
        m_windows.push_back(StartDaltrix(arguments));
        QProcess* window = m_windows.back().get();
        EXPECT_TRUE(window->waitForStarted());
        const QString socket = WindowSocketPath(LinkFolder(), window->processId());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 20000)) << "no window listens";
        return window;
    }

    static QString OwnSocket() { return WindowSocketPath(LinkFolder(), QCoreApplication::applicationPid()); }

    // The answer of this window to the bytes, as a raw client gets it.
    static QByteArray Answer(const QByteArray& message)
    {
        QLocalSocket socket;
        socket.connectToServer(OwnSocket());
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }, 10000));
        socket.write(message);
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 10000));
        return socket.readAll();
    }

    QString m_scenery;
    QString m_other;
    std::vector<std::unique_ptr<QProcess>> m_windows;
};

TEST_F(LineLinkTest, ASecondDaltrixShowsTheEditorsLineInTheWindowThatShowsTheFile)
{
    ASSERT_TRUE(Start({m_scenery}));
    ASSERT_EQ(Pane(3), QString());
    // The file by another name: the same file after canonical paths.
    ASSERT_TRUE(QFile::link(m_scenery, m_scratch.filePath(QStringLiteral("link.txt"))));

    const Sent sent = Send({QStringLiteral("--line"), QStringLiteral("7"), QStringLiteral("link.txt")});
    EXPECT_EQ(sent.status, 0);
    EXPECT_EQ(sent.out, QByteArray());
    EXPECT_EQ(sent.err, QByteArray());
    // Editor line 7 is in block 2, whose RefPoint is the editor's line 6 (the
    // reader's 8); the window tells the editor's.
    EXPECT_EQ(Pane(3), QStringLiteral("6"));

    EXPECT_EQ(Send({QStringLiteral("--line=3"), m_scenery}).status, 0);
    EXPECT_EQ(Pane(3), QStringLiteral("3"));
}

TEST_F(LineLinkTest, ALineTheWindowCannotShowIsToldOnTheSendersStandardError)
{
    ASSERT_TRUE(Start({m_scenery}));
    Frame()->ShowEditorLine(3);
    const CResources& resources = DaltrixResources();
    const auto report = [](const QString& message) { return (QStringLiteral("daltrix: ") + message + '\n').toUtf8(); };
    const struct {
        QStringList arguments;
        QByteArray err;
    } cases[] = {
        {{QStringLiteral("--line"), QStringLiteral("9"), m_scenery},
         report(resources.LoadString(IDS_LINE_PAST_END_OF_FILE).arg(9).arg(m_scenery).arg(8))},
        {{QStringLiteral("--line"), QStringLiteral("0"), m_scenery},
         report(resources.LoadString(IDS_LINE_NOT_A_NUMBER).arg(QStringLiteral("0")))},
        {{QStringLiteral("--line"), QStringLiteral("2147483648"), m_scenery},
         report(resources.LoadString(IDS_LINE_NOT_A_NUMBER).arg(QStringLiteral("2147483648")))},
        {{QStringLiteral("--line"), QStringLiteral("7x")},
         report(resources.LoadString(IDS_LINE_NOT_A_NUMBER).arg(QStringLiteral("7x")))},
        {{QStringLiteral("--line")}, report(resources.LoadString(IDS_LINE_NOT_A_NUMBER).arg(QString()))},
    };
    for (const auto& c : cases) {
        const Sent sent = Send(c.arguments);
        EXPECT_EQ(sent.status, 1) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(sent.err, c.err);
        EXPECT_EQ(Pane(3), QStringLiteral("3"));
    }
    // The window goes on taking lines.
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("8"), m_scenery}).status, 0);
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
}

TEST_F(LineLinkTest, MalformedAndOverlongMessagesAreRefusedAndTheWindowKeepsWorking)
{
    ASSERT_TRUE(Start({m_scenery}));
    Frame()->ShowEditorLine(3);
    const QByteArray path = QFile::encodeName(m_scenery).toPercentEncoding();
    // A connection that says nothing holds up no other.
    QLocalSocket idle;
    idle.connectToServer(OwnSocket());
    QTRY_VERIFY(idle.state() == QLocalSocket::ConnectedState);

    const struct {
        QByteArray message;
        QByteArray answer;
    } cases[] = {
        {"HELLO\n", "MALFORMED\n"},
        {"GO 0 " + path + "\n", "MALFORMED\n"},
        {"GO -4 " + path + "\n", "MALFORMED\n"},
        {"GO 2147483648 " + path + "\n", "MALFORMED\n"},
        {"GO 4\n", "MALFORMED\n"},
        {"GO 4 long-line.txt\n", "MALFORMED\n"},
        {"GO 4 " + path + " more\n", "MALFORMED\n"},
        {"GO 9 " + path + "\n", "PAST-END 8\n"},
        {"GO 4 %2Fother%2Ffile.txt\n", "NOT-SHOWN\n"},
        {QByteArray(20000, 'G'), "TOO-LONG\n"},
        {"GO 4 " + QByteArray(20000, 'a') + "\n", "TOO-LONG\n"},
        // What follows the first message is never read.
        {"QUERY\nGO 7 " + path + "\n", "WINDOW "},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Answer(c.message).startsWith(c.answer)) << c.message.left(60).toStdString();
        EXPECT_EQ(Pane(3), QStringLiteral("3"));
    }
    EXPECT_EQ(Answer("GO 7 " + path + "\n"), QByteArray("SHOWN\n"));
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
    // The silent connection is closed after a few seconds.
    QTRY_VERIFY_WITH_TIMEOUT(idle.state() == QLocalSocket::UnconnectedState, 15000);
}

TEST_F(LineLinkTest, WithoutAFileTheLineGoesToTheWindowLastActiveAndAStaleSocketIsNoWindow)
{
    ASSERT_TRUE(Start({m_scenery}));
    // Opened later, the other window is the one last active.
    QProcess* other = StartWindow({m_other});
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("3")}).status, 0);
    EXPECT_EQ(Pane(3), QString());

    // A line shown here makes this window the last active.
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("7"), m_scenery}).status, 0);
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("3")}).status, 0);
    EXPECT_EQ(Pane(3), QStringLiteral("3"));

    // A window that ends without closing its socket leaves it behind; the next
    // sender removes it and never takes it for a window.
    const QString otherSocket = WindowSocketPath(LinkFolder(), other->processId());
    other->kill();
    other->waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(otherSocket));
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("7")}).status, 0);
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
    EXPECT_FALSE(QFileInfo::exists(otherSocket));
}

TEST_F(LineLinkTest, WithNoWindowToTakeItALineWithoutAFileIsRefused)
{
    ASSERT_TRUE(Start({}));
    const Sent sent = Send({QStringLiteral("--line"), QStringLiteral("3")});
    EXPECT_EQ(sent.status, 1);
    EXPECT_EQ(
        sent.err,
        (QStringLiteral("daltrix: ") + DaltrixResources().LoadString(IDS_NO_WINDOW_FOR_LINE).arg(3) + '\n').toUtf8());
}

TEST_F(LineLinkTest, WithNoWindowThatShowsTheFileANewWindowOpensItAtTheLine)
{
    // Another window shows another file.
    StartWindow({m_other});
    ASSERT_TRUE(Start({QStringLiteral("--line"), QStringLiteral("7"), m_scenery}));
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
    EXPECT_EQ(Doc()->GetPathName(), QFile::encodeName(m_scenery).toStdString());
    // The block of 100 metres shows whole, not as a dot at 1000 metres a pixel.
    const CMapPlacement& placement = View()->GetPlacement();
    EXPECT_TRUE(placement.Shows(Doc()->GetSelected()->GetBounds(), {View()->width(), View()->height()}));
    EXPECT_LT(placement.m_metresPerPixel, 1.0);

    // A line past the end opens the file and says so.
    m_app.reset();
    ASSERT_TRUE(Start({QStringLiteral("--line"), QStringLiteral("12"), m_scenery}));
    EXPECT_EQ(Pane(3), QString());
    EXPECT_EQ(Pane(0), DaltrixResources().LoadString(IDS_LINE_PAST_END).arg(12).arg(8));
}

} // namespace
