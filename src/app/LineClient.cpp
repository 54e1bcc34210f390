/*
 * Finds the running window that should take an editor's line and hands the line over.
 * RunningWindows lists the link folder, sends a query to the socket of each other process and
 * keeps the windows whose answer parses; HandLineToWindow picks one and sends it the line. Both go
 * through Exchange, which blocks, opens a new connection for each message and returns the answer
 * without its line feed.
 */
#include "LineClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <cerrno>
#include <csignal>
#include <optional>

#include "LineMessage.h"
#include "LinkFolder.h"

namespace {

// A window answers a query at once; a line may wait for a read of its file.
constexpr int kConnectMilliseconds = 2000;
constexpr int kQueryMilliseconds = 2000;
constexpr int kLineMilliseconds = 30000;

struct CWindow {
    QString socketPath;
    CWindowState state;
};

bool ProcessIsGone(qint64 processId)
{
    // Signal 0 sends nothing and merely tests for the process. EPERM would mean that the process
    // exists under another user, so ESRCH alone counts as gone.
    return kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH;
}

// The one message of a connection and its answer; nothing when the window is
// not there, refuses to listen or does not answer in time.
std::optional<QByteArray> Exchange(const QString& socketPath, const QByteArray& message, int answerMilliseconds)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectMilliseconds))
        return std::nullopt;
    socket.write(message);
    if (!socket.waitForBytesWritten(kConnectMilliseconds))
        return std::nullopt;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kLineMessageLimit) {
        // Bytes already here are taken without a wait. The time limit starts anew with each piece,
        // so it bounds the silence between pieces, not the whole exchange.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(answerMilliseconds))
            break;
        answer += socket.readAll();
    }
    const qsizetype end = answer.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    return answer.left(end);
}

// Every window that answers; the sockets of processes that are gone are removed.
std::vector<CWindow> RunningWindows()
{
    const QString folder = LinkFolder();
    if (folder.isEmpty())
        return {};
    std::vector<CWindow> windows;
    const QDir dir(folder);
    // Sockets are listed because of QDir::System; QDir::Files alone would leave them out.
    for (const QString& name : dir.entryList(QDir::System | QDir::Files | QDir::Hidden)) {
        const qint64 processId = WindowSocketProcess(name);
        if (processId == 0 || processId == QCoreApplication::applicationPid())
            continue;
        const QString socketPath = dir.filePath(name);
        const auto answer = Exchange(socketPath, FormatLineRequest({CLineRequest::Query, 0, {}}), kQueryMilliseconds);
        const auto state = answer ? ParseWindowState(*answer) : std::nullopt;
        // A process that lives but gave no usable answer keeps its socket and is just left out of
        // the choice.
        if (state)
            windows.push_back({socketPath, *state});
        else if (ProcessIsGone(processId))
            QFile::remove(socketPath);
    }
    return windows;
}

} // namespace

CLineHandOff HandLineToWindow(const std::string& path, int line)
{
    const CWindow* chosen = nullptr;
    const std::vector<CWindow> windows = RunningWindows();
    for (const CWindow& window : windows) {
        const bool shows = path.empty() ? !window.state.path.empty() : window.state.path == path;
        // Of matching windows with times 100, 300 and 200, the one with 300 is taken; on a tie the
        // first listed stays. The pointer refers into the vector, which must not change after
        // this.
        if (shows && (chosen == nullptr || window.state.activeTime > chosen->state.activeTime))
            chosen = &window;
    }
    if (chosen == nullptr)
        return {CLineHandOff::NoWindow, path, 0};

    // The path sent is the one the window named itself, so the window can tell whether it has
    // changed files since the query, even when the caller gave no path.
    const auto answer = Exchange(chosen->socketPath, FormatLineRequest({CLineRequest::Go, line, chosen->state.path}),
                                 kLineMilliseconds);
    const auto reply = answer ? ParseLineReply(*answer) : std::nullopt;
    if (!reply)
        return {CLineHandOff::NotTaken, chosen->state.path, 0};
    switch (reply->kind) {
    case CLineReply::Shown:
        return {CLineHandOff::Shown, chosen->state.path, 0};
    case CLineReply::PastEnd:
        return {CLineHandOff::PastEnd, chosen->state.path, reply->lastLine};
    // NotShown ends here, as when the window opened another file after the query, and so do the
    // replies Malformed and TooLong.
    default:
        return {CLineHandOff::NotTaken, chosen->state.path, 0};
    }
}
