#pragma once

#include <QString>
#include <optional>

class QSettings;

// Which editor command the program starts: the one given for this run
// (--editor), else the one saved in the settings (the editor settings dialog),
// else the one for a known graphical editor that VISUAL, or else EDITOR, names.
class CEditorChoice {
public:
    // profile may be null: then nothing is saved beyond this run.
    CEditorChoice(std::optional<QString> runCommand, QSettings* profile);

    // The command to start; empty when none is chosen anywhere.
    QString GetCommand() const;
    // The command saved in the settings; while the program runs without
    // settings, the one chosen in this run.
    QString GetSavedCommand() const;
    // An empty command removes the setting.
    void SaveCommand(const QString& command);

private:
    std::optional<QString> m_runCommand;
    QSettings* m_profile;
    QString m_unsavedCommand;
};
