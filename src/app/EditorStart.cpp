/*
 * Turns the command into a program, an argument list and a working folder, and returns the text of
 * the first check that fails, so the process is started only after they have all passed.
 */
#include "EditorStart.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "DaltrixResources.h"
#include "EditorCommand.h"
#include "Resources.h"
#include "VisibleQString.h"

QString StartEditor(const QString& command, const std::string& path, int line, int column)
{
    const CResources& resources = DaltrixResources();
    const CEditorCommand editor(command);
    if (editor.IsEmpty())
        return resources.LoadString(IDS_EDITOR_NOT_CHOSEN);
    const QString program = FindEditorProgram(editor.GetProgram());
    // A name with a '/' comes back without a lookup, so the file test is what catches one that
    // leads nowhere or to a folder.
    if (program.isEmpty() || !QFileInfo(program).isFile())
        return resources.LoadString(IDS_EDITOR_NOT_FOUND).arg(VisibleText(editor.GetProgram()));
    // The editor gets the name as text; a name that is no valid text would reach
    // it as another name.
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    if (QFile::encodeName(name).toStdString() != path)
        return resources.LoadString(IDS_EDITOR_NAME_NOT_TEXT);

    QProcess process;
    process.setProgram(program);
    process.setArguments(editor.GetArguments(name, line, column));
    process.setWorkingDirectory(QFileInfo(name).absolutePath());
    // An editor that reads its standard input meets the end of it at once.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return resources.LoadString(IDS_EDITOR_START_FAILED)
            .arg(VisibleText(program), VisibleText(process.errorString()));
    return {};
}
