#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

// SIGTERM (logout, kill, timeout) and SIGINT (Ctrl+C in the terminal that
// started the program) as an event: the handler only writes a byte to a pipe,
// which is all a signal handler may safely do, and the event loop reads it and
// tells Received, so that the program ends as it ends when its window is closed.
// While the object lives it handles both signals; then they are as before.
class CTerminationSignals : public QObject {
    Q_OBJECT
public:
    CTerminationSignals();
    ~CTerminationSignals() override;

signals:
    void Received();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
