/*
 * Works the editor command out anew on each call, so one saved during the run is used the next
 * time, unless a command was given for this run.
 */
#include "app/editor/EditorChoice.h"

#include <QSettings>

#include "app/editor/EditorPresets.h"

namespace {

const QString kEditorCommandKey = QStringLiteral("Settings/EditorCommand");

} // namespace

CEditorChoice::CEditorChoice(std::optional<QString> runCommand, QSettings* profile)
    : m_runCommand(std::move(runCommand)), m_profile(profile)
{
}

QString CEditorChoice::GetCommand() const
{
    // Only presence is tested: an empty command given for this run still wins.
    if (m_runCommand)
        return *m_runCommand;
    if (const QString saved = GetSavedCommand(); !saved.trimmed().isEmpty())
        return saved;
    // A VISUAL such as "vim", which names no known graphical editor, yields an empty command here,
    // and EDITOR is tried next.
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        if (const QString command = EditorCommandForVariable(qEnvironmentVariable(variable)); !command.isEmpty())
            return command;
    }
    return {};
}

QString CEditorChoice::GetSavedCommand() const
{
    if (m_profile == nullptr)
        return m_unsavedCommand;
    return m_profile->value(kEditorCommandKey).toString();
}

void CEditorChoice::SaveCommand(const QString& command)
{
    if (m_profile == nullptr) {
        m_unsavedCommand = command;
        return;
    }
    if (command.trimmed().isEmpty())
        m_profile->remove(kEditorCommandKey);
    else
        m_profile->setValue(kEditorCommandKey, command);
}
