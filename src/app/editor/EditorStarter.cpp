#include "app/editor/EditorStarter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryFile>
#include <QTimer>
#include <algorithm>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/editor/EditorCommand.h"
#include "framework/qt/Resources.h"
#include "framework/qt/VisibleQString.h"
#include "res/DaltrixResources.h"

// Debian 12's C library declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}

namespace {

// Of what the editor wrote, the start of its first line is told.
constexpr qint64 kMostBytesRead = 4096;
constexpr qsizetype kMostCharactersTold = 200;

// The first line the file holds, trimmed, in a visible form.
QString FirstLineOf(QFile& file)
{
    if (!file.seek(0))
        return {};
    const QByteArray bytes = file.read(kMostBytesRead);
    const QString line = QString::fromLocal8Bit(bytes.left(bytes.indexOf('\n'))).trimmed();
    return VisibleText(line.left(kMostCharactersTold));
}

// Starts the process on its own, as its own session's leader, and makes this
// process its parent, so that its exit status can be waited for; an editor
// keeps running when this process ends. Zero when it did not start.
qint64 StartAdopted(QProcess& process)
{
    // The process started on its own is orphaned at once; while this process is
    // a subreaper, it takes it as its child.
    int wasSubreaper = 0;
    prctl(PR_GET_CHILD_SUBREAPER, &wasSubreaper);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    qint64 pid = 0;
    const bool started = process.startDetached(&pid);
    prctl(PR_SET_CHILD_SUBREAPER, wasSubreaper);
    return started ? pid : 0;
}

} // namespace

// An editor started and not yet ended, and what it wrote at first.
struct CEditorStarter::Started {
    pid_t pid = 0;
    // Readable once the editor has ended.
    int pidfd = -1;
    QString program;
    std::unique_ptr<QTemporaryFile> errors;
    QElapsedTimer since;
    std::unique_ptr<QSocketNotifier> ended;

    Started() = default;
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started()
    {
        ended.reset();
        if (pidfd >= 0)
            ::close(pidfd);
    }
};

CEditorStarter::CEditorStarter(QObject* parent) : QObject(parent) {}

CEditorStarter::~CEditorStarter() = default;

QString CEditorStarter::Start(const QString& command, const std::string& path, int line, int column)
{
    const CResources& resources = DaltrixResources();
    const CEditorCommand editor(command);
    if (const QString problem = EditorCommandSplitProblem(editor); !problem.isEmpty())
        return problem;
    if (editor.IsEmpty())
        return resources.LoadString(IDS_EDITOR_NOT_CHOSEN);
    const QString program = FindEditorProgram(editor.GetProgram());
    if (program.isEmpty() || !QFileInfo(program).isFile())
        return resources.LoadString(IDS_EDITOR_NOT_FOUND).arg(VisibleText(editor.GetProgram()));
    // The editor gets the name as text; a name that is no valid text would reach
    // it as another name.
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    if (QFile::encodeName(name).toStdString() != path)
        return resources.LoadString(IDS_EDITOR_NAME_NOT_TEXT);

    auto errors = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/daltrix-editor-XXXXXX"));
    QProcess process;
    process.setProgram(program);
    process.setArguments(editor.GetArguments(name, line, column));
    process.setWorkingDirectory(QFileInfo(name).absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    if (errors->open())
        process.setStandardErrorFile(errors->fileName());
    const qint64 pid = StartAdopted(process);
    // The editor holds the scratch file open from its start: its name goes at
    // once, so that nothing is left behind however this program ends.
    if (errors->isOpen()) {
        errors->setAutoRemove(false);
        ::unlink(QFile::encodeName(errors->fileName()).constData());
    }
    if (pid == 0)
        return resources.LoadString(IDS_EDITOR_START_FAILED)
            .arg(VisibleText(program), VisibleText(process.errorString()));

    const int pidfd = pidfd_open(static_cast<pid_t>(pid), 0);
    if (pidfd < 0)
        return {};
    auto started = std::make_unique<Started>();
    started->pid = static_cast<pid_t>(pid);
    started->pidfd = pidfd;
    started->program = editor.GetProgram();
    started->errors = std::move(errors);
    started->since.start();
    started->ended = std::make_unique<QSocketNotifier>(pidfd, QSocketNotifier::Read);
    Started* watched = started.get();
    connect(started->ended.get(), &QSocketNotifier::activated, this, [this, watched] { OnEnded(watched); });
    // What an editor that runs on writes later is not read.
    QTimer::singleShot(kAtOnceMilliseconds, started->ended.get(), [watched] { watched->errors.reset(); });
    m_started.push_back(std::move(started));
    return {};
}

void CEditorStarter::OnEnded(Started* started)
{
    int status = 0;
    const bool waited = ::waitpid(started->pid, &status, WNOHANG) == started->pid;
    const bool failedAtOnce = waited && started->errors && started->since.elapsed() < kAtOnceMilliseconds
        && (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
    if (failedAtOnce) {
        const CResources& resources = DaltrixResources();
        const QString how = WIFSIGNALED(status) ? resources.LoadString(IDS_EDITOR_ENDED_BY_SIGNAL).arg(WTERMSIG(status))
                                                : resources.LoadString(IDS_EDITOR_EXIT_STATUS).arg(WEXITSTATUS(status));
        const QString written = FirstLineOf(*started->errors);
        emit FailedAtOnce(written.isEmpty()
                              ? resources.LoadString(IDS_EDITOR_FAILED_AT_ONCE).arg(VisibleText(started->program), how)
                              : resources.LoadString(IDS_EDITOR_FAILED_AT_ONCE_SAYING)
                                    .arg(VisibleText(started->program), how, written));
    }
    std::erase_if(m_started, [started](const auto& entry) { return entry.get() == started; });
}

QString EditorCommandSplitProblem(const CEditorCommand& command, bool forCommandLine)
{
    unsigned int id = 0;
    switch (command.GetSplitError()) {
    case CEditorCommand::SplitError::None:
        return {};
    case CEditorCommand::SplitError::OpenDoubleQuote:
        id = forCommandLine ? IDS_EDITOR_SWITCH_OPEN_DOUBLE_QUOTE : IDS_EDITOR_OPEN_DOUBLE_QUOTE;
        break;
    case CEditorCommand::SplitError::OpenSingleQuote:
        id = forCommandLine ? IDS_EDITOR_SWITCH_OPEN_SINGLE_QUOTE : IDS_EDITOR_OPEN_SINGLE_QUOTE;
        break;
    case CEditorCommand::SplitError::BackslashAtEnd:
        id = forCommandLine ? IDS_EDITOR_SWITCH_BACKSLASH_AT_END : IDS_EDITOR_BACKSLASH_AT_END;
        break;
    }
    return DaltrixResources().LoadString(id);
}
