#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <set>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/frame/EditorLink.h"
#include "app/link/LineServer.h"
#include "app/link/LinkFolder.h"
#include "framework/qt/Resources.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"
#include "tests/support/EditorLinkFixture.h"
#include "tests/support/Wait.h"

namespace {

// Far longer than a test lasts.
constexpr int kLongPatience = 10 * 60 * 1000;

// The environment of a daltrix of the test: the test's own, on the offscreen
// platform.
QProcessEnvironment DaltrixEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The same with no display named, as in a terminal over ssh.
QProcessEnvironment EnvironmentWithoutDisplay()
{
    QProcessEnvironment environment = DaltrixEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    return environment;
}

QByteArray Report(const QString& message)
{
    return (QStringLiteral("daltrix: ") + message + '\n').toUtf8();
}

QString Text(unsigned int id)
{
    return DaltrixResources().LoadString(id);
}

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
        // The windows that daltrix processes opened are no children of the test.
        for (const qint64 window : OpenedWindows()) {
            kill(static_cast<pid_t>(window), SIGKILL);
            QFile::remove(WindowSocketPath(LinkFolder(), window));
        }
        EditorLinkTest::TearDown();
    }

    std::unique_ptr<QProcess> StartDaltrix(const QStringList& arguments,
                                           const QProcessEnvironment& environment = DaltrixEnvironment(),
                                           const std::function<void()>& inChild = {},
                                           const QString& program = QStringLiteral(DALTRIX_EXECUTABLE)) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(m_scratch.path());
        if (inChild)
            process->setChildProcessModifier(inChild);
        process->start(program, arguments);
        return process;
    }

    // A daltrix run to its end, while this window goes on answering.
    Sent Send(const QStringList& arguments, const QProcessEnvironment& environment = DaltrixEnvironment(),
              const std::function<void()>& inChild = {},
              const QString& program = QStringLiteral(DALTRIX_EXECUTABLE)) const
    {
        const auto process = StartDaltrix(arguments, environment, inChild, program);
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
    QProcess* StartWindow(const QStringList& arguments, const std::function<void()>& inChild = {})
    {
        m_windows.push_back(StartDaltrix(arguments, DaltrixEnvironment(), inChild));
        QProcess* window = m_windows.back().get();
        EXPECT_TRUE(window->waitForStarted());
        const QString socket = WindowSocketPath(LinkFolder(), window->processId());
        EXPECT_TRUE(
            WaitUntil("whether the other window's socket exists", true, [&] { return QFileInfo::exists(socket); }));
        return window;
    }

    static QString OwnSocket() { return WindowSocketPath(LinkFolder(), QCoreApplication::applicationPid()); }

    // The processes of the windows that listen in the link folder, but for this
    // one and those the test started.
    std::set<qint64> OpenedWindows() const
    {
        std::set<qint64> windows;
        for (const QString& name : QDir(LinkFolder()).entryList(QDir::System))
            windows.insert(WindowSocketProcess(name));
        windows.erase(0);
        windows.erase(QCoreApplication::applicationPid());
        for (const auto& process : m_windows)
            windows.erase(process->processId());
        return windows;
    }

    // The file that the window of that process says it shows, as bytes;
    // "(no answer)" when it does not answer.
    static QByteArray ShownFile(qint64 window)
    {
        QLocalSocket socket;
        socket.connectToServer(WindowSocketPath(LinkFolder(), window));
        if (!socket.waitForConnected(10000))
            return "(no answer)";
        socket.write("QUERY\n");
        QByteArray answer;
        while (!answer.contains('\n') && socket.waitForReadyRead(10000))
            answer += socket.readAll();
        const QList<QByteArray> words = answer.trimmed().split(' ');
        return words.size() == 3 ? QByteArray::fromPercentEncoding(words[2]) : "(no answer)";
    }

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
    Frame()->GetEditorLink().ShowEditorLine(3);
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
    Frame()->GetEditorLink().ShowEditorLine(3);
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

// The window opened for a line is no part of the daltrix that asked: it runs
// in a session of its own, and the asker ends once the window has the line.
TEST_F(LineLinkTest, WithNoWindowThatShowsTheFileANewWindowOfItsOwnOpensItAtTheLine)
{
    // This window shows another file.
    ASSERT_TRUE(Start({m_other}));
    // The asker leads a process group of its own, as an editor's job does.
    const Sent sent = Send({QStringLiteral("--line"), QStringLiteral("7"), m_scenery}, DaltrixEnvironment(),
                           [] { setpgid(0, 0); });
    EXPECT_EQ(sent.status, 0);
    EXPECT_EQ(sent.err, QByteArray());
    EXPECT_EQ(Pane(3), QString());
    const std::set<qint64> opened = OpenedWindows();
    ASSERT_EQ(opened.size(), 1u);
    const qint64 window = *opened.begin();
    EXPECT_EQ(ShownFile(window), QFile::encodeName(m_scenery));
    EXPECT_EQ(getsid(static_cast<pid_t>(window)), window);
    EXPECT_NE(getpgid(static_cast<pid_t>(window)), getpgid(0));

    // The next line goes to that window; one past the end is refused there.
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("3"), m_scenery}).status, 0);
    const Sent pastEnd = Send({QStringLiteral("--line"), QStringLiteral("12"), m_scenery});
    EXPECT_EQ(pastEnd.status, 1);
    EXPECT_EQ(pastEnd.err,
              Report(Text(IDS_LINE_PAST_END_OF_FILE).arg(QStringLiteral("12"), m_scenery, QStringLiteral("8"))));
    EXPECT_EQ(OpenedWindows(), opened);
}

TEST_F(LineLinkTest, AWindowOpenedForALineOutlivesTheProcessGroupThatAsked)
{
    auto asker = StartDaltrix({QStringLiteral("--line"), QStringLiteral("7"), m_scenery}, DaltrixEnvironment(),
                              [] { setpgid(0, 0); });
    ASSERT_TRUE(asker->waitForStarted());
    const auto group = static_cast<pid_t>(asker->processId());
    ASSERT_TRUE(asker->waitForFinished(20000));
    EXPECT_EQ(asker->exitCode(), 0);
    ASSERT_EQ(OpenedWindows().size(), 1u);
    const qint64 window = *OpenedWindows().begin();

    // What an editor does to its job when it quits.
    kill(-group, SIGTERM);
    kill(-group, SIGKILL);
    EXPECT_EQ(ShownFile(window), QFile::encodeName(m_scenery));
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("3"), m_scenery}).status, 0);
    EXPECT_EQ(OpenedWindows(), std::set<qint64>{window});
}

// Started together for a file that no window shows, they open one window, which
// takes every line.
TEST_F(LineLinkTest, DaltrixesStartedTogetherForOneFileOpenOneWindow)
{
    const QString hostile = WriteFile(QStringLiteral("r%1 s\nnew line.txt"), kLongLineScenery);
    ASSERT_TRUE(QFile::link(hostile, m_scratch.filePath(QStringLiteral("by another name.txt"))));
    std::vector<std::unique_ptr<QProcess>> askers;
    for (int index = 0; index < 4; ++index) {
        const QString name = index % 2 == 0 ? hostile : QStringLiteral("by another name.txt");
        askers.push_back(StartDaltrix({QStringLiteral("--line"), QString::number(3 + index), name}));
    }
    for (const auto& asker : askers) {
        ASSERT_TRUE(
            WaitUntil("the state of a daltrix given a line", QProcess::NotRunning, [&] { return asker->state(); }));
        EXPECT_EQ(asker->exitCode(), 0) << asker->readAllStandardError().toStdString();
    }
    const std::set<qint64> opened = OpenedWindows();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(ShownFile(*opened.begin()), QFile::encodeName(hostile));
    // No lock is left behind.
    EXPECT_EQ(QDir(LinkFolder()).entryList(QDir::Files | QDir::System).size(), 1);
}

// A hard link is the file itself, as a symbolic link is.
TEST_F(LineLinkTest, AHardLinkNamesTheFileTheWindowShows)
{
    ASSERT_TRUE(Start({m_scenery}));
    const QString hardLink = m_scratch.filePath(QStringLiteral("hard %1 link.txt"));
    ASSERT_EQ(link(QFile::encodeName(m_scenery).constData(), QFile::encodeName(hardLink).constData()), 0);
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("7"), hardLink}).status, 0);
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
    EXPECT_TRUE(OpenedWindows().empty());
}

// A file name that begins with "-" is named after "--"; without it the name is a
// switch that --line does not know, and no window takes the line.
TEST_F(LineLinkTest, AFileNameThatBeginsWithADashIsNamedAfterTheEndOfSwitches)
{
    ASSERT_TRUE(Start({m_scenery}));
    const QString dashed = WriteFile(QStringLiteral("-dash %1.txt"), kLongLineScenery);
    const Sent refused = Send({QStringLiteral("--line"), QStringLiteral("7"), QStringLiteral("-dash %1.txt")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, Report(Text(IDS_LINE_UNKNOWN_SWITCH).arg(QStringLiteral("-dash %1.txt"))));
    EXPECT_EQ(Pane(3), QString());
    EXPECT_TRUE(OpenedWindows().empty());

    const Sent sent = Send(
        {QStringLiteral("--line"), QStringLiteral("7"), QStringLiteral("--"), QStringLiteral("-dash %1.txt")});
    EXPECT_EQ(sent.status, 0) << sent.err.toStdString();
    EXPECT_EQ(Pane(3), QString());
    ASSERT_EQ(OpenedWindows().size(), 1u);
    EXPECT_EQ(ShownFile(*OpenedWindows().begin()), QFile::encodeName(dashed));
}

// The window opened for a line is given the file's name as the bytes it is.
TEST_F(LineLinkTest, AWindowOpenedForALineOpensANameThatIsNoTextByItsBytes)
{
    const QByteArray name = QFile::encodeName(m_scratch.path()) + "/-map \xff.txt";
    std::FILE* bytes = std::fopen(name.constData(), "wb");
    ASSERT_NE(bytes, nullptr);
    std::fwrite(kLongLineScenery.constData(), 1, static_cast<std::size_t>(kLongLineScenery.size()), bytes);
    std::fclose(bytes);
    // The shell hands the bytes over; Qt's process starter takes only text.
    const Sent sent = Send({QStringLiteral("-c"),
                            QStringLiteral("exec \"$0\" --line 7 -- \"$(printf -- '-map \\377.txt')\""),
                            QStringLiteral(DALTRIX_EXECUTABLE)},
                           DaltrixEnvironment(), {}, QStringLiteral("/bin/sh"));
    EXPECT_EQ(sent.status, 0) << sent.err.toStdString();
    ASSERT_EQ(OpenedWindows().size(), 1u);
    EXPECT_EQ(ShownFile(*OpenedWindows().begin()), name);
    // Qt's temporary folder cannot remove a name that is no text.
    std::remove(name.constData());
}

// Handing a line over needs no display, only opening a window does; without
// one, the window is not opened and the reason is told.
TEST_F(LineLinkTest, WithoutADisplayALineIsHandedOverAndNoWindowOpens)
{
    ASSERT_TRUE(Start({m_scenery}));
    const Sent sent = Send({QStringLiteral("--line"), QStringLiteral("7"), m_scenery}, EnvironmentWithoutDisplay());
    EXPECT_EQ(sent.status, 0);
    EXPECT_EQ(sent.err, QByteArray());
    EXPECT_EQ(Pane(3), QStringLiteral("6"));

    const Sent none = Send({QStringLiteral("--line"), QStringLiteral("3"), m_other}, EnvironmentWithoutDisplay());
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, Report(Text(IDS_NO_WINDOW_CAN_OPEN).arg(m_other, Text(IDS_NO_DISPLAY_NAMED))));
    EXPECT_TRUE(OpenedWindows().empty());

    const Sent window = Send({m_other}, EnvironmentWithoutDisplay());
    EXPECT_EQ(window.status, 1);
    EXPECT_EQ(window.err, Report(Text(IDS_CANNOT_OPEN_WINDOW).arg(Text(IDS_NO_DISPLAY_NAMED))));
    // The usage and the version need none.
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        const Sent told = Send({option}, EnvironmentWithoutDisplay());
        EXPECT_EQ(told.status, 0) << told.err.toStdString();
        EXPECT_TRUE(told.out.startsWith("usage: daltrix") || told.out.startsWith("daltrix ")) << option.toStdString();
    }
}

// Ended by a signal, a window removes its socket as when it is closed.
TEST_F(LineLinkTest, AWindowEndedBySigtermOrSigintRemovesItsSocket)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        QProcess* window = StartWindow({m_scenery});
        const QString socket = WindowSocketPath(LinkFolder(), window->processId());
        ASSERT_TRUE(QFileInfo::exists(socket));
        kill(static_cast<pid_t>(window->processId()), signal);
        ASSERT_TRUE(window->waitForFinished(20000)) << signal;
        EXPECT_EQ(window->exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_FALSE(QFileInfo::exists(socket)) << signal;
    }
}

// A link folder that is not the user's alone is refused: the window says so,
// and a daltrix given a line says so and opens no window.
TEST_F(LineLinkTest, ARefusedLinkFolderIsToldInTheWindowAndByTheLine)
{
    const QString runtime = m_scratch.filePath(QStringLiteral("runtime %1"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), runtime + QStringLiteral("/daltrix")));
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const bool started = Start({m_scenery});
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    ASSERT_TRUE(started);
    const QString folder = runtime + QStringLiteral("/daltrix");
    EXPECT_EQ(Pane(0), Text(IDS_LINK_FOLDER_REFUSED_PANE).arg(folder));

    QProcessEnvironment environment = DaltrixEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const Sent sent = Send({QStringLiteral("--line"), QStringLiteral("7"), m_scenery}, environment);
    EXPECT_EQ(sent.status, 1);
    EXPECT_EQ(sent.err, Report(Text(IDS_LINK_FOLDER_REFUSED).arg(folder)));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The listening socket of this process's window; -1 for none.
int OwnListener(const QString& socketPath)
{
    for (const QString& name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
        const int descriptor = name.toInt();
        int accepting = 0;
        socklen_t size = sizeof accepting;
        sockaddr_un address{};
        socklen_t addressSize = sizeof address;
        if (getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) == 0 && accepting != 0
            && getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0
            && QByteArray(address.sun_path) == QFile::encodeName(socketPath))
            return descriptor;
    }
    return -1;
}

// A socket that fails is made again; while it cannot be, the window says why,
// once.
TEST_F(LineLinkTest, AFailedSocketIsMadeAgainAndTheWindowTellsWhenItCannotBe)
{
    ASSERT_TRUE(Start({m_scenery}));
    const int listener = OwnListener(OwnSocket());
    ASSERT_GE(listener, 0);
    const QByteArray folder = QFile::encodeName(LinkFolder());
    // A folder others may enter is refused, so the socket cannot be made again.
    ASSERT_EQ(chmod(folder.constData(), 0755), 0);
    // The socket's descriptor turned into one that is no socket, always ready
    // to be read: every accept on it fails.
    const int notASocket = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(notASocket, 0);
    ASSERT_EQ(dup2(notASocket, listener), listener);
    close(notASocket);
    const QString refused = Text(IDS_LINK_FOLDER_REFUSED_PANE).arg(QFile::decodeName(folder));
    EXPECT_TRUE(WaitUntil("pane 0", refused, [&] { return Pane(0); }));

    ASSERT_EQ(chmod(folder.constData(), 0700), 0);
    EXPECT_TRUE(
        WaitUntil("whether the window's socket is there", true, [&] { return QFileInfo::exists(OwnSocket()); }));
    EXPECT_EQ(Send({QStringLiteral("--line"), QStringLiteral("7"), m_scenery}).status, 0);
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
    EXPECT_TRUE(OpenedWindows().empty());
}

// More connections than the window has descriptors wait their turn: the window
// goes on listening, and the next line reaches it.
TEST_F(LineLinkTest, AWindowOutOfDescriptorsGoesOnListening)
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers test whether memory may be read through a pipe of their
    // own, which a process out of descriptors cannot make: they then take a
    // sound object for a broken one.
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    constexpr rlim_t kWindowDescriptors = 1024;
    constexpr int kConnections = 1100;
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < kConnections + 100)
        GTEST_SKIP() << "the test may not have " << kConnections << " descriptors";
    const rlimit before = own;
    own.rlim_cur = own.rlim_max;
    setrlimit(RLIMIT_NOFILE, &own);

    QProcess* window = StartWindow({m_scenery}, [] {
        const rlimit limit{kWindowDescriptors, kWindowDescriptors};
        setrlimit(RLIMIT_NOFILE, &limit);
    });
    const QByteArray socketPath = QFile::encodeName(WindowSocketPath(LinkFolder(), window->processId()));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<std::size_t>(socketPath.size()));
    std::vector<int> connections;
    for (int index = 0; index < kConnections; ++index) {
        const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(connection, 0);
        connections.push_back(connection);
        ASSERT_EQ(::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << index;
    }
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(window->processId()));
    EXPECT_TRUE(WaitUntil("whether the window uses all its descriptors", true, [&] {
        return descriptors.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size()
            >= static_cast<qsizetype>(kWindowDescriptors);
    }));
    for (const int connection : connections)
        close(connection);
    setrlimit(RLIMIT_NOFILE, &before);

    const Sent sent = Send({QStringLiteral("--line"), QStringLiteral("7"), m_scenery});
    EXPECT_EQ(sent.status, 0) << sent.err.toStdString();
    EXPECT_TRUE(OpenedWindows().empty());
    EXPECT_EQ(window->state(), QProcess::Running);
}

} // namespace
