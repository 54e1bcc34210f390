/*
 * Carries SIGTERM and SIGINT into the Qt event loop: the handler writes a byte to a pipe, and a
 * notifier on the read end drains it and emits Received outside the handler. The pipe is global,
 * so only one object may exist at a time.
 */
#include "framework/qt/TerminationSignals.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT};

// The pipe of the one object that handles the signals: read end, write end.
int g_pipe[2] = {-1, -1};
struct sigaction g_before[kSignals.size()];

void OnSignal(int)
{
    // The write may change errno, which the interrupted code may still have to read.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a byte that tells.
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

CTerminationSignals::CTerminationSignals()
{
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (read(g_pipe[0], bytes, sizeof bytes) > 0) {}
        emit Received();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, once the pipe is there to write to.
    for (std::size_t index = 0; index < kSignals.size(); ++index)
        sigaction(kSignals[index], &action, &g_before[index]);
}

CTerminationSignals::~CTerminationSignals()
{
    if (m_notifier == nullptr)
        return;
    // The former handlers return before the pipe closes, so OnSignal is not left with a closed
    // descriptor.
    for (std::size_t index = 0; index < kSignals.size(); ++index)
        sigaction(kSignals[index], &g_before[index], nullptr);
    m_notifier.reset();
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}
