#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class CEditorCommand;

// Starts the editor command (see CEditorCommand) at a line and column of a file,
// on its own, in the file's folder, with no shell: the editor lives on when the
// program ends. An editor that ends with a failure within kAtOnceMilliseconds of
// its start is told with its exit status and the first line it wrote on its
// standard error, which goes to a scratch file without a name in any folder.
class CEditorStarter : public QObject {
    Q_OBJECT
public:
    // Long enough for an editor that cannot reach its server to give up.
    static constexpr int kAtOnceMilliseconds = 10000;

    explicit CEditorStarter(QObject* parent = nullptr);
    ~CEditorStarter() override;

    // Empty when the editor started; otherwise the reason for status pane 0: no
    // command is chosen, it cannot be split, the program is not there, the file's
    // name cannot be handed over as text, or the start failed.
    QString Start(const QString& command, const std::string& path, int line, int column);

signals:
    // The editor started last or before ended at once with a failure; the text
    // for status pane 0 says how.
    void FailedAtOnce(const QString& text);

private:
    struct Started;
    void OnEnded(Started* started);

    std::vector<std::unique_ptr<Started>> m_started;
};

// Why the command cannot be split into words, for status pane 0 and the editor
// settings dialog, or with forCommandLine for --editor on the error stream;
// empty when it can.
QString EditorCommandSplitProblem(const CEditorCommand& command, bool forCommandLine = false);
