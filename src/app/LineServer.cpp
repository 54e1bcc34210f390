#include "LineServer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QTimer>

#include "LineMessage.h"
#include "LinkFolder.h"

namespace {

// How often a line that came during a read looks whether the read is over.
constexpr int kReadingRetryMilliseconds = 50;
const char* const kBufferProperty = "daltrixLineMessage";
const char* const kCompleteProperty = "daltrixLineMessageComplete";

} // namespace

CLineServer::CLineServer(CLineTarget& target, QObject* parent)
    : QObject(parent), m_target(target), m_activeTime(MonotonicNanoseconds())
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &CLineServer::OnNewConnection);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_activeTime = MonotonicNanoseconds();
    });
}

CLineServer::~CLineServer()
{
    m_server.close();
}

bool CLineServer::Listen()
{
    const QString folder = LinkFolder();
    if (folder.isEmpty())
        return false;
    const QString path = WindowSocketPath(folder, QCoreApplication::applicationPid());
    QLocalServer::removeServer(path);
    return m_server.listen(path);
}

void CLineServer::OnNewConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        QTimer::singleShot(m_messageMilliseconds, socket, [socket] {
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
    if (request->kind == CLineRequest::Query) {
        Reply(socket, FormatWindowState({m_activeTime, m_target.GetShownFile()}));
        return;
    }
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
    m_activeTime = MonotonicNanoseconds();
    Reply(socket, FormatLineReply({CLineReply::Shown, 0}));
}

void CLineServer::Reply(QLocalSocket* socket, const QByteArray& reply)
{
    socket->write(reply);
    socket->disconnectFromServer();
}
