/*
 * Takes connections on a Unix socket and answers one newline-terminated message on each, all on
 * the event loop. Listen sets up the descriptor and its notifier, OnIncoming wraps each connection
 * in a QLocalSocket, OnReadyRead gathers bytes up to the newline, and Answer asks the target and
 * replies. What belongs to one connection lives on its socket object, and its timers have that
 * object as context, so they end with it. The listener, its path and the notifier are set
 * together, only once listening has succeeded.
 */
#include "LineServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

#include "DaltrixIds.h"
#include "DaltrixResources.h"
#include "LineMessage.h"
#include "LinkFolder.h"
#include "Resources.h"

namespace {

// How often a line that came during a read looks whether the read is over.
constexpr int kReadingRetryMilliseconds = 50;
// How long the server waits before it takes connections again when it could
// not take one.
constexpr int kAcceptRetryMilliseconds = 100;
// Connections taken at one go, so that a flood of them leaves the window time
// for everything else.
constexpr int kAcceptsAtOnce = 32;
// The bytes so far and the mark for a whole message are dynamic properties of the socket, so
// connections never mix and nothing needs clearing when one goes.
const char* const kBufferProperty = "daltrixLineMessage";
const char* const kCompleteProperty = "daltrixLineMessageComplete";

} // namespace

CLineServer::CLineServer(CLineTarget& target, QObject* parent)
    : QObject(parent), m_target(target), m_activeTime(MonotonicNanoseconds())
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_activeTime = MonotonicNanoseconds();
    });
}

CLineServer::~CLineServer()
{
    // Without a successful Listen there is no descriptor to close and no socket file of this
    // server to remove.
    if (m_listener < 0)
        return;
    // The notifier goes first, since it must not watch a descriptor that is closed.
    m_incoming.reset();
    close(m_listener);
    unlink(QFile::encodeName(m_socketPath).constData());
}

QString CLineServer::Listen()
{
    const CResources& resources = DaltrixResources();
    const QString folder = LinkFolder();
    if (folder.isEmpty())
        return resources.LoadString(IDS_LINK_FOLDER_REFUSED_PANE).arg(LinkFolderPath());
    const QString path = WindowSocketPath(folder, QCoreApplication::applicationPid());
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto failure = [&](int error) {
        return resources.LoadString(IDS_LINE_SERVER_NOT_LISTENING)
            .arg(path, QString::fromStdString(std::generic_category().message(error)));
    };
    // A name as long as sun_path is refused too: the zeroed address needs one byte left over to
    // end the name.
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return failure(ENAMETOOLONG);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    unlink(name.constData());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return failure(errno);
    // The order matters: until listen succeeds no client can connect, so the file has its
    // owner-only mode before the first connection.
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || listen(listener, SOMAXCONN) != 0) {
        // Kept at once, because close and unlink may overwrite errno.
        const int error = errno;
        close(listener);
        unlink(name.constData());
        return failure(error);
    }
    m_listener = listener;
    m_socketPath = path;
    m_incoming = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
    connect(m_incoming.get(), &QSocketNotifier::activated, this, &CLineServer::OnIncoming);
    return {};
}

void CLineServer::OnIncoming()
{
    for (int taken = 0; taken < kAcceptsAtOnce; ++taken) {
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            // The client gave up before it was taken, or a signal came.
            if (errno == ECONNABORTED || errno == EINTR)
                continue;
            // Out of descriptors or memory: the connection waits in the queue.
            m_incoming->setEnabled(false);
            // The notifier would fire again and again while the connection stays in the queue, so
            // it rests until the timer turns it back on. As the timer's context it also cancels
            // the timer when it is destroyed.
            QTimer::singleShot(kAcceptRetryMilliseconds, m_incoming.get(), [this] { m_incoming->setEnabled(true); });
            return;
        }
        auto* socket = new QLocalSocket(this);
        // On success the QLocalSocket owns the descriptor; on failure it is still ours to close.
        if (!socket->setSocketDescriptor(connection)) {
            close(connection);
            delete socket;
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // Only an incomplete message is cut off. A whole one may wait longer than this for a read
        // to end, and its connection must stay open for the answer.
        QTimer::singleShot(kMessageMilliseconds, socket, [socket] {
            if (!socket->property(kCompleteProperty).toBool())
                socket->abort();
        });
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
    // The newline counts towards the limit: at index kLineMessageLimit - 1 it is the last one
    // accepted. Without any newline the message is refused once the buffer has grown past the
    // limit.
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
    // A query is answered even during a read; only a line has to wait.
    if (request->kind == CLineRequest::Query) {
        Reply(socket, FormatWindowState({m_activeTime, m_target.GetShownFile()}));
        return;
    }
    // The whole answer is worked out anew after the pause, so the path and the last line are
    // compared with the document as it is after the read. If the client leaves first, the socket
    // is deleted and the retry with it.
    if (m_target.IsReading()) {
        QTimer::singleShot(kReadingRetryMilliseconds, socket, [this, socket, message] { Answer(socket, message); });
        return;
    }
    if (request->path != m_target.GetShownFile()) {
        Reply(socket, FormatLineReply({CLineReply::NotShown, 0}));
        return;
    }
    if (const int lastLine = m_target.GetLastEditorLine(); request->line > lastLine) {
        Reply(socket, FormatLineReply({CLineReply::PastEnd, lastLine}));
        return;
    }
    m_target.ShowEditorLine(request->line);
    // Showing a line counts as activity, so the next query reports this window as just used.
    m_activeTime = MonotonicNanoseconds();
    Reply(socket, FormatLineReply({CLineReply::Shown, 0}));
}

void CLineServer::Reply(QLocalSocket* socket, const QByteArray& reply)
{
    socket->write(reply);
    // QLocalSocket writes out what is pending before it closes, so the reply is not cut short.
    socket->disconnectFromServer();
}
