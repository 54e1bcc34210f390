#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <cstdint>
#include <memory>

#include "LineTarget.h"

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
// in the socket's queue, and the server tries again after a short pause. The
// socket is removed when the server goes.
class CLineServer : public QObject {
    Q_OBJECT
public:
    // A connection that has sent no whole message by then is closed.
    static constexpr int kMessageMilliseconds = 5000;

    CLineServer(CLineTarget& target, QObject* parent = nullptr);
    ~CLineServer() override;

    // Listens in the link folder, where a socket of a process of this number,
    // left by a window that ended without closing it, is removed first. Empty
    // when it listens; otherwise why it cannot, for the user.
    QString Listen();
    QString GetSocketPath() const { return m_socketPath; }

private:
    void OnIncoming();
    void OnReadyRead(QLocalSocket* socket);
    void Answer(QLocalSocket* socket, const QByteArray& message);
    void Reply(QLocalSocket* socket, const QByteArray& reply);

    CLineTarget& m_target;
    QString m_socketPath;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_incoming;
    // When the window was last active or shown a line.
    std::int64_t m_activeTime;
};
