/*
 * Finds the daltrix windows that run and hands one of them a line, by blocking exchanges over
 * local sockets. The socket names in the folder give the process ids, a query to each socket gives
 * the state that ChooseWindow picks by, and HandLineTo sends the line to the chosen window. Each
 * exchange opens a connection of its own, and a failure on the way comes back as no answer.
 */
#include "app/link/LineClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <cerrno>
#include <csignal>

#include "app/link/LinkFolder.h"

namespace {

// A window answers a query at once; a line may wait for a read of its file.
constexpr int kConnectMilliseconds = 2000;
constexpr int kQueryMilliseconds = 2000;
constexpr int kLineMilliseconds = 30000;

bool ProcessIsGone(qint64 processId)
{
    // Signal 0 is not delivered, it only tests for the process. ESRCH alone means gone: with EPERM
    // the process is there but belongs to someone else.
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
    // The time limit holds for each wait, not for the whole answer, and the size limit ends an
    // answer that never brings a line feed.
    while (!answer.contains('\n') && answer.size() <= kLineMessageLimit) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(answerMilliseconds))
            break;
        answer += socket.readAll();
    }
    const qsizetype end = answer.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    return answer.left(end);
}

std::optional<CWindowState> Query(const QString& socketPath)
{
    const auto answer = Exchange(socketPath, FormatLineRequest({CLineRequest::Query, 0, {}}), kQueryMilliseconds);
    return answer ? ParseWindowState(*answer) : std::nullopt;
}

} // namespace

std::vector<CLineWindow> RunningWindows(const QString& folder)
{
    std::vector<CLineWindow> windows;
    const QDir dir(folder);
    // QDir lists sockets only with System; Files alone leaves them out.
    for (const QString& name : dir.entryList(QDir::System | QDir::Files | QDir::Hidden)) {
        const qint64 processId = WindowSocketProcess(name);
        if (processId == 0 || processId == QCoreApplication::applicationPid())
            continue;
        const QString socketPath = dir.filePath(name);
        // A window that does not answer but whose process lives keeps its socket, as it may only
        // be busy.
        if (const auto state = Query(socketPath))
            windows.push_back({socketPath, processId, *state});
        else if (ProcessIsGone(processId))
            QFile::remove(socketPath);
    }
    return windows;
}

std::optional<CLineWindow> AskWindow(const QString& folder, qint64 processId)
{
    const QString socketPath = WindowSocketPath(folder, processId);
    if (!QFile::exists(socketPath))
        return std::nullopt;
    const auto state = Query(socketPath);
    if (!state)
        return std::nullopt;
    return CLineWindow{socketPath, processId, *state};
}

// The pointer leads into the given vector, which must outlive it unchanged. Of equal times the
// first window stays chosen.
const CLineWindow* ChooseWindow(const std::vector<CLineWindow>& windows, const std::optional<CFileIdentity>& file)
{
    const CLineWindow* chosen = nullptr;
    for (const CLineWindow& window : windows) {
        const bool shows = file ? FileIdentityOf(window.state.path) == file : !window.state.path.empty();
        if (shows && (chosen == nullptr || window.state.activeTime > chosen->state.activeTime))
            chosen = &window;
    }
    return chosen;
}

CLineHandOff HandLineTo(const CLineWindow& window, int line)
{
    // The path goes back just as the window gave it, since the server compares the text: another
    // name of the same file would be answered NOT-SHOWN.
    const auto answer = Exchange(window.socketPath, FormatLineRequest({CLineRequest::Go, line, window.state.path}),
                                 kLineMilliseconds);
    const auto reply = answer ? ParseLineReply(*answer) : std::nullopt;
    if (!reply)
        return {CLineHandOff::NotTaken, 0};
    switch (reply->kind) {
    case CLineReply::Shown:
        return {CLineHandOff::Shown, 0};
    case CLineReply::PastEnd:
        return {CLineHandOff::PastEnd, reply->lastLine};
    default:
        return {CLineHandOff::NotTaken, 0};
    }
}
