#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <memory>

#include "DaltrixIds.h"
#include "DaltrixResources.h"
#include "EditorLinkFixture.h"
#include "LineServer.h"
#include "LinkFolder.h"
#include "Resources.h"
#include "Wait.h"

namespace {

// Far longer than a test lasts.
constexpr int kLongPatience = 10 * 60 * 1000;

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
        const testing::AssertionResult ended = WaitUntil("the state of daltrix " + arguments.join(' ').toStdString(),
                                                         QProcess::NotRunning, [&] { return process->state(); });
        EXPECT_TRUE(ended);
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
        EXPECT_TRUE(
            WaitUntil("whether the other window's socket exists", true, [&] { return QFileInfo::exists(socket); }));
        return window;
    }

    static QString OwnSocket() { return WindowSocketPath(LinkFolder(), QCoreApplication::applicationPid()); }

    // The answer of this window to the bytes, as a raw client gets it.
    static QByteArray Answer(const QByteArray& message)
    {
        QLocalSocket socket;
        socket.connectToServer(OwnSocket());
        EXPECT_TRUE(WaitUntil("the client's state", QLocalSocket::ConnectedState, [&] { return socket.state(); }));
        socket.write(message);
        EXPECT_TRUE(WaitUntil("the client's state", QLocalSocket::UnconnectedState, [&] { return socket.state(); }));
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

// Names and words of the command line reach the message as text, whole: no
// byte of them steers the terminal, and nothing is filled into them.
TEST_F(LineLinkTest, TheMessagesShowNamesAndWordsAsText)
{
    const CResources& resources = DaltrixResources();
    const auto report = [](const QString& message) { return "daltrix: " + message.toStdString() + '\n'; };
    for (const auto& [name, shown] : {std::pair{QStringLiteral("r%1s.txt"), QStringLiteral("r%1s.txt")},
                                      {QStringLiteral("e\x1b[2J\n%3.txt"), QStringLiteral("e\\x1b[2J\\n%3.txt")}}) {
        const QString path = WriteFile(QStringLiteral("maps/") + name, kLongLineScenery);
        ASSERT_TRUE(Start({path}));
        const Sent sent = Send({QStringLiteral("--line"), QStringLiteral("1000"), path});
        EXPECT_EQ(sent.status, 1);
        EXPECT_EQ(sent.err.toStdString(),
                  report(resources.LoadString(IDS_LINE_PAST_END_OF_FILE)
                             .arg(QStringLiteral("1000"), m_scratch.filePath(QStringLiteral("maps/") + shown),
                                  QStringLiteral("8"))));
    }
    const Sent word = Send({QStringLiteral("--line"), QStringLiteral("\x1b[2J%1"), m_scenery});
    EXPECT_EQ(word.status, 1);
    EXPECT_EQ(word.err.toStdString(),
              report(resources.LoadString(IDS_LINE_NOT_A_NUMBER).arg(QStringLiteral("\\x1b[2J%1"))));
}

TEST_F(LineLinkTest, MalformedAndOverlongMessagesAreRefusedAndTheWindowKeepsWorking)
{
    ASSERT_TRUE(Start({m_scenery}));
    Frame()->ShowEditorLine(3);
    const QByteArray path = QFile::encodeName(m_scenery).toPercentEncoding();
    // A connection that says nothing holds up no other: it is still there when
    // they have all been answered.
    m_app->GetLineServer().SetMessageMilliseconds(kLongPatience);
    QLocalSocket idle;
    idle.connectToServer(OwnSocket());
    ASSERT_TRUE(WaitUntil("the silent client's state", QLocalSocket::ConnectedState, [&] { return idle.state(); }));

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
    EXPECT_EQ(idle.state(), QLocalSocket::ConnectedState);
}

// A client that says nothing, or half a message, for the time a message gets is
// dropped, and the window answers the next one.
TEST_F(LineLinkTest, ASilentClientIsDroppedOnceItsTimeIsUp)
{
    ASSERT_TRUE(Start({m_scenery}));
    m_app->GetLineServer().SetMessageMilliseconds(100);
    const QByteArray path = QFile::encodeName(m_scenery).toPercentEncoding();
    QLocalSocket silent;
    QLocalSocket halfway;
    silent.connectToServer(OwnSocket());
    halfway.connectToServer(OwnSocket());
    ASSERT_TRUE(WaitUntil("the silent client's state", QLocalSocket::ConnectedState, [&] { return silent.state(); }));
    ASSERT_TRUE(WaitUntil("the halfway client's state", QLocalSocket::ConnectedState, [&] { return halfway.state(); }));
    halfway.write("GO 7 " + path);

    EXPECT_TRUE(WaitUntil("the silent client's state", QLocalSocket::UnconnectedState, [&] { return silent.state(); }));
    EXPECT_TRUE(
        WaitUntil("the halfway client's state", QLocalSocket::UnconnectedState, [&] { return halfway.state(); }));
    EXPECT_EQ(halfway.readAll(), QByteArray());
    EXPECT_EQ(Pane(3), QString());
    EXPECT_EQ(Answer("GO 7 " + path + "\n"), QByteArray("SHOWN\n"));
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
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
