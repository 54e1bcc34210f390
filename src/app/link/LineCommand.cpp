#include "app/link/LineCommand.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "app/DisplayStart.h"
#include "app/link/LineClient.h"
#include "app/link/LinkFolder.h"
#include "app/link/OpeningLock.h"
#include "framework/core/CanonicalPath.h"
#include "framework/qt/CommandLineInfo.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "framework/qt/VisibleQString.h"
#include "framework/qt/WinApp.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"

extern char** environ;

namespace {

// A new window listens once it has read its file, which may be large.
constexpr int kWindowOpenMilliseconds = 60000;
constexpr int kWindowPollMilliseconds = 20;

int Fail(const QString& message)
{
    ReportOnStandardError(DaltrixResources(), message);
    return 1;
}

QString Text(unsigned int id)
{
    return DaltrixResources().LoadString(id);
}

int Told(const CLineHandOff& handOff, const std::string& path, int line)
{
    switch (handOff.outcome) {
    case CLineHandOff::Shown:
        return 0;
    case CLineHandOff::PastEnd:
        return Fail(Text(IDS_LINE_PAST_END_OF_FILE)
                        .arg(QString::number(line), VisiblePath(path), QString::number(handOff.lastLine)));
    case CLineHandOff::NotTaken:
        break;
    }
    return Fail(Text(IDS_LINE_NOT_TAKEN).arg(QString::number(line), VisiblePath(path)));
}

// The window's command line: this run's own switches for a window, and the file
// after "--", whatever its name.
std::vector<std::string> WindowArguments(const std::string& program, const CCommandLineInfo& info,
                                         const std::string& path)
{
    std::vector<std::string> arguments{program};
    if (info.m_bShowWholeDrawing)
        arguments.emplace_back("--fit");
    if (info.m_editorCommand) {
        arguments.emplace_back("--editor");
        arguments.push_back(info.m_editorCommand->toLocal8Bit().toStdString());
    }
    arguments.emplace_back("--");
    arguments.push_back(path);
    return arguments;
}

// Starts this program again as a window in a session of its own, reading
// nothing and writing nothing to whoever started this run but on the error
// stream of a terminal, where a person reads what goes wrong: a pipe of an
// editor's job would stay open for as long as the window runs. Its signals are
// as a program's at start. The process, or nothing with errno set.
std::optional<pid_t> StartWindow(const CCommandLineInfo& info, const std::string& path)
{
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) {
        errno = error.value();
        return std::nullopt;
    }
    std::vector<std::string> arguments = WindowArguments(program, info, path);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (isatty(STDERR_FILENO) == 0)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t reset;
    sigemptyset(&reset);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        sigaddset(&reset, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &reset);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t processId = 0;
    const int result = posix_spawn(&processId, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        errno = result;
        return std::nullopt;
    }
    return processId;
}

// The window started for the file, once it listens and shows it; nothing when
// it ended first or does not come in time.
std::optional<CLineWindow> WaitForWindow(const QString& folder, pid_t processId, const CFileIdentity& file)
{
    const QDeadlineTimer deadline(kWindowOpenMilliseconds);
    while (!deadline.hasExpired()) {
        int status = 0;
        if (waitpid(processId, &status, WNOHANG) == processId)
            return std::nullopt;
        if (auto window = AskWindow(folder, processId); window && FileIdentityOf(window->state.path) == file)
            return window;
        QThread::msleep(kWindowPollMilliseconds);
    }
    return std::nullopt;
}

int OpenWindowAtLine(const CCommandLineInfo& info, const QString& folder, const std::string& path,
                     const CFileIdentity& file, int line)
{
    if (NamesNoDisplay())
        return Fail(Text(IDS_NO_WINDOW_CAN_OPEN).arg(VisiblePath(path), Text(IDS_NO_DISPLAY_NAMED)));
    const auto processId = StartWindow(info, path);
    if (!processId)
        return Fail(Text(IDS_NO_WINDOW_CAN_OPEN)
                        .arg(VisiblePath(path), QString::fromStdString(std::generic_category().message(errno))));
    const auto window = WaitForWindow(folder, *processId, file);
    if (!window)
        return Fail(Text(IDS_WINDOW_DID_NOT_SHOW_LINE).arg(VisiblePath(path), QString::number(line)));
    return Told(HandLineTo(*window, line), path, line);
}

} // namespace

bool AsksForLine(const CCommandLineInfo& info)
{
    return info.m_line
        && (info.m_nShellCommand == CCommandLineInfo::FileNew || info.m_nShellCommand == CCommandLineInfo::FileOpen);
}

int RunLineCommand(const CCommandLineInfo& info)
{
    // A name that looks like a switch must not send the line to a window the
    // user did not mean.
    if (!info.m_unknownSwitches.empty())
        return Fail(Text(IDS_LINE_UNKNOWN_SWITCH).arg(VisiblePath(info.m_unknownSwitches.front())));
    const auto line = ParseLineNumber(*info.m_line);
    if (!line)
        return Fail(Text(IDS_LINE_NOT_A_NUMBER).arg(VisiblePath(*info.m_line)));
    // No window could be reached, so a new one would be opened each time.
    const QString folder = LinkFolder();
    if (folder.isEmpty())
        return Fail(Text(IDS_LINK_FOLDER_REFUSED).arg(VisibleText(LinkFolderPath())));

    if (info.m_strFileName.empty()) {
        const std::vector<CLineWindow> windows = RunningWindows(folder);
        const CLineWindow* chosen = ChooseWindow(windows, std::nullopt);
        if (chosen == nullptr)
            return Fail(Text(IDS_NO_WINDOW_FOR_LINE).arg(*line));
        return Told(HandLineTo(*chosen, *line), chosen->state.path, *line);
    }

    const std::string path = CanonicalPath(info.m_strFileName);
    const auto file = FileIdentityOf(path);
    if (!file)
        return Fail(
            DaltrixResources()
                .LoadString(AFX_IDS_CANNOT_OPEN_FILE)
                .arg(VisiblePath(info.m_strFileName), QString::fromStdString(std::generic_category().message(errno))));
    const COpeningLock lock(folder, *file);
    const std::vector<CLineWindow> windows = RunningWindows(folder);
    if (const CLineWindow* chosen = ChooseWindow(windows, file))
        return Told(HandLineTo(*chosen, *line), chosen->state.path, *line);
    return OpenWindowAtLine(info, folder, path, *file, *line);
}
