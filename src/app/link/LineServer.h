#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <cstdint>

#include "app/link/LineTarget.h"

class QLocalSocket;

// The window's end of the line link (see LineMessage.h): a local socket in the
// link folder named after the process, reachable by the user alone. It answers
// each connection's one message and closes it. A message that is malformed,
// longer than the limit or not complete within a few seconds is refused and
// changes nothing; a line past the end of the file is refused with the file's
// last line. A line that comes while the document is read is shown once the
// read is over.
//
// The socket listens for as long as the window runs: a connection that cannot
// be taken now, for want of descriptors (EMFILE, ENFILE) or of memory, waits
// in the socket's queue, and the server tries again after a short pause. A
// socket that fails is made again on the same path, after a pause that grows
// while that fails; the first time the server cannot listen it tells why. The
// socket is removed when the server goes.
class CLineServer : public QObject {
    Q_OBJECT
public:
    // A connection that has sent no whole message by then is closed.
    static constexpr int kMessageMilliseconds = 5000;

    CLineServer(CLineTarget& target, QObject* parent = nullptr);
    ~CLineServer() override;

    // Listens in the link folder, where a socket of a process of this number,
    // left by a window that ended without closing it, is removed first. False
    // when it cannot, for now.
    bool Listen();
    QString GetSocketPath() const { return m_socketPath; }
    // The time a connection gets for its message from now on.
    void SetMessageMilliseconds(int milliseconds) { m_messageMilliseconds = milliseconds; }

signals:
    // Why the window takes no lines, for the user; told once.
    void CannotListen(const QString& failure);

private:
    // Makes the socket and listens on it; empty when it does, otherwise why not.
    QString OpenSocket();
    void StopListening();
    void ListenAgainLater();
    void TellCannotListen(const QString& failure);
    void OnIncoming();
    void OnReadyRead(QLocalSocket* socket);
    void Answer(QLocalSocket* socket, const QByteArray& message);
    void Reply(QLocalSocket* socket, const QByteArray& reply);

    CLineTarget& m_target;
    QString m_socketPath;
    int m_listener = -1;
    // A child of the server, which it may outlive by a moment when the socket
    // fails.
    QSocketNotifier* m_incoming = nullptr;
    int m_listenRetryMilliseconds;
    bool m_toldCannotListen = false;
    // When the window was last active or shown a line.
    std::int64_t m_activeTime;
    int m_messageMilliseconds = kMessageMilliseconds;
};
