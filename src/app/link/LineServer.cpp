/*
 * Listens on a Unix socket named after this process and answers one message on each connection,
 * all from the event loop. The notifier calls OnIncoming, which wraps each accepted connection in
 * a QLocalSocket; OnReadyRead gathers its bytes up to the line feed, Answer asks the target, and
 * Reply sends the result and closes. What a connection has sent so far is kept on its socket
 * object and goes with it. When the listening socket fails, it is closed and made again after
 * growing waits.
 */
#include "app/link/LineServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

#include "app/link/LineMessage.h"
#include "app/link/LinkFolder.h"
#include "framework/qt/Resources.h"
#include "framework/qt/VisibleQString.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"

namespace {

// How often a line that came during a read looks whether the read is over.
constexpr int kReadingRetryMilliseconds = 50;
// How long the server waits before it takes connections again when it could
// not take one.
constexpr int kAcceptRetryMilliseconds = 100;
// Connections taken at one go, so that a flood of them leaves the window time
// for everything else.
constexpr int kAcceptsAtOnce = 32;
// How long the server waits before it makes its socket again when the socket
// failed, and at most when that fails too.
constexpr int kFirstListenRetryMilliseconds = 100;
constexpr int kLastListenRetryMilliseconds = 60000;

// The errors of accept that leave the socket as it was: the connection went,
// or the network below a socket had a passing fault.
bool IsPassing(int error)
{
    for (const int passing :
         {ECONNABORTED, EINTR, EPROTO, ENETDOWN, ENOPROTOOPT, EHOSTDOWN, ENONET, EHOSTUNREACH, ENETUNREACH, EPERM})
        if (error == passing)
            return true;
    return false;
}

// The process or the system has run out of descriptors or memory. Trying again at once would fail
// the same way, so OnIncoming pauses for these.
bool IsShortage(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}
// Names of the properties that hold a connection's state on its own socket: the bytes so far, and
// whether the message is complete.
const char* const kBufferProperty = "daltrixLineMessage";
const char* const kCompleteProperty = "daltrixLineMessageComplete";

} // namespace

// The start counts as activity, so a new window ranks before those last active earlier.
CLineServer::CLineServer(CLineTarget& target, QObject* parent)
    : QObject(parent), m_target(target), m_listenRetryMilliseconds(kFirstListenRetryMilliseconds),
      m_activeTime(MonotonicNanoseconds())
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_activeTime = MonotonicNanoseconds();
    });
}

CLineServer::~CLineServer()
{
    StopListening();
}

// False is not final: another try is already set when this returns.
bool CLineServer::Listen()
{
    const QString failure = OpenSocket();
    if (failure.isEmpty())
        return true;
    TellCannotListen(failure);
    ListenAgainLater();
    return false;
}

void CLineServer::StopListening()
{
    // The notifier exists just while there is a listener, so this also guards the pointer below.
    if (m_listener < 0)
        return;
    // The notifier may be the sender of the signal this is called from: it
    // goes once that is over.
    m_incoming->setEnabled(false);
    m_incoming->deleteLater();
    m_incoming = nullptr;
    // Closed after the notifier is off, which would otherwise watch a number that the system may
    // give to another file.
    close(m_listener);
    m_listener = -1;
    // Closing a Unix socket leaves its name in the folder, so the name is removed by hand.
    unlink(QFile::encodeName(m_socketPath).constData());
}

// While tries keep failing the waits are 100, 200, 400 and so on to 51200 milliseconds, then 60000
// each time. A success sets the wait back to 100.
void CLineServer::ListenAgainLater()
{
    QTimer::singleShot(m_listenRetryMilliseconds, this, [this] {
        const QString failure = OpenSocket();
        if (failure.isEmpty()) {
            m_listenRetryMilliseconds = kFirstListenRetryMilliseconds;
            return;
        }
        TellCannotListen(failure);
        m_listenRetryMilliseconds = std::min(2 * m_listenRetryMilliseconds, kLastListenRetryMilliseconds);
        ListenAgainLater();
    });
}

void CLineServer::TellCannotListen(const QString& failure)
{
    // Told once in the server's life; later failures are retried without a word.
    if (m_toldCannotListen)
        return;
    m_toldCannotListen = true;
    emit CannotListen(failure);
}

// Gives an empty text on success, otherwise the reason. The members are set only at the end, so a
// failed try leaves them as they were.
QString CLineServer::OpenSocket()
{
    const CResources& resources = DaltrixResources();
    const QString folder = LinkFolder();
    if (folder.isEmpty())
        return resources.LoadString(IDS_LINK_FOLDER_REFUSED_PANE).arg(VisibleText(LinkFolderPath()));
    const QString path = WindowSocketPath(folder, QCoreApplication::applicationPid());
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto failure = [&](int error) {
        return resources.LoadString(IDS_LINE_SERVER_NOT_LISTENING)
            .arg(VisibleText(path), QString::fromStdString(std::generic_category().message(error)));
    };
    // The name needs room for its closing NUL, which the zeroed address supplies; a name that just
    // fills sun_path is refused too.
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return failure(ENAMETOOLONG);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    // A name left by an ended process with the same id would make bind fail with EADDRINUSE.
    unlink(name.constData());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return failure(errno);
    // The mode is narrowed to the owner before listen, and until listen no connection is taken, so
    // none comes in under the wider mode.
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || listen(listener, SOMAXCONN) != 0) {
        // Kept at once, since close and unlink may change errno.
        const int error = errno;
        close(listener);
        unlink(name.constData());
        return failure(error);
    }
    m_listener = listener;
    m_socketPath = path;
    m_incoming = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(m_incoming, &QSocketNotifier::activated, this, &CLineServer::OnIncoming);
    return {};
}

void CLineServer::OnIncoming()
{
    for (int taken = 0; taken < kAcceptsAtOnce; ++taken) {
        // The accepted descriptor does not inherit the listener's flags on Linux, so they are
        // given again.
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            // Such a failure uses up one of the turns, so a run of them cannot hold the loop
            // either.
            if (IsPassing(errno))
                continue;
            // Out of descriptors or memory: the connection waits in the queue.
            if (IsShortage(errno)) {
                // With a connection still queued the notifier would fire again and again, so it
                // rests. The timer belongs to the notifier and ends with it.
                m_incoming->setEnabled(false);
                QTimer::singleShot(kAcceptRetryMilliseconds, m_incoming, [this] { m_incoming->setEnabled(true); });
                return;
            }
            // The socket itself failed: it is made again.
            StopListening();
            ListenAgainLater();
            return;
        }
        auto* socket = new QLocalSocket(this);
        if (!socket->setSocketDescriptor(connection)) {
            // The socket object did not take the descriptor, so it is closed here.
            close(connection);
            delete socket;
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // Limits only the time for the message to arrive. Once it is complete, an answer that
        // waits for a read may take longer.
        QTimer::singleShot(m_messageMilliseconds, socket, [socket] {
            if (!socket->property(kCompleteProperty).toBool())
                socket->abort();
        });
        // Bytes may have come before readyRead was connected, so the socket is read once without
        // the signal.
        OnReadyRead(socket);
    }
}

void CLineServer::OnReadyRead(QLocalSocket* socket)
{
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0 && buffer.size() <= kLineMessageLimit) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    // One message a connection: whatever follows it is never read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->setProperty(kCompleteProperty, true);
    // The limit counts the line feed: one at index 16383 passes, one at 16384 is too long.
    if (end < 0 || end >= kLineMessageLimit) {
        Reply(socket, FormatLineReply({CLineReply::TooLong, 0}));
        return;
    }
    Answer(socket, buffer.left(end));
}

void CLineServer::Answer(QLocalSocket* socket, const QByteArray& message)
{
    const auto request = ParseLineRequest(message);
    if (!request) {
        Reply(socket, FormatLineReply({CLineReply::Malformed, 0}));
        return;
    }
    // Answered even during a read, so that a client looking for windows need not wait.
    if (request->kind == CLineRequest::Query) {
        Reply(socket, FormatWindowState({m_activeTime, m_target.GetShownFile()}));
        return;
    }
    if (m_target.IsReading()) {
        // The message is parsed afresh on each retry. The timer belongs to the socket, so the
        // retries end when the client goes.
        QTimer::singleShot(kReadingRetryMilliseconds, socket, [this, socket, message] { Answer(socket, message); });
        return;
    }
    // Compared only after the read is over, as the shown file may have changed meanwhile.
    if (request->path != m_target.GetShownFile()) {
        Reply(socket, FormatLineReply({CLineReply::NotShown, 0}));
        return;
    }
    if (const int lastLine = m_target.GetLastEditorLine(); request->line > lastLine) {
        Reply(socket, FormatLineReply({CLineReply::PastEnd, lastLine}));
        return;
    }
    m_target.ShowEditorLine(request->line);
    // Showing a line counts as activity, so a next line given without a file tends to come here
    // too.
    m_activeTime = MonotonicNanoseconds();
    Reply(socket, FormatLineReply({CLineReply::Shown, 0}));
}

void CLineServer::Reply(QLocalSocket* socket, const QByteArray& reply)
{
    // Disconnecting waits until the written bytes are sent; the disconnected signal then deletes
    // the socket.
    socket->write(reply);
    socket->disconnectFromServer();
}
