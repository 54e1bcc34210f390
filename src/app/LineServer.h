#pragma once

#include <QLocalServer>
#include <QObject>
#include <cstdint>

#include "LineTarget.h"

class QLocalSocket;

// The window's end of the line link (see LineMessage.h): a local socket in the
// link folder named after the process, reachable by the user alone. It answers
// each connection's one message and closes it. A message that is malformed,
// longer than the limit or not complete within a few seconds is refused and
// changes nothing; a line past the end of the file is refused with the file's
// last line. A line that comes while the document is read is shown once the
// read is over.
class CLineServer : public QObject {
    Q_OBJECT
public:
    // A connection that has sent no whole message by then is closed.
    static constexpr int kMessageMilliseconds = 5000;

    CLineServer(CLineTarget& target, QObject* parent = nullptr);
    ~CLineServer() override;

    // Listens in the link folder, where a socket of a process of this number,
    // left by a window that ended without closing it, is put aside first. False
    // when there is no link folder or the socket cannot be made.
    bool Listen();
    QString GetSocketPath() const { return m_server.fullServerName(); }
    // The time a connection gets for its message from now on.
    void SetMessageMilliseconds(int milliseconds) { m_messageMilliseconds = milliseconds; }

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);
    void Answer(QLocalSocket* socket, const QByteArray& message);
    void Reply(QLocalSocket* socket, const QByteArray& reply);

    CLineTarget& m_target;
    QLocalServer m_server;
    // When the window was last active or shown a line.
    std::int64_t m_activeTime;
    int m_messageMilliseconds = kMessageMilliseconds;
};
