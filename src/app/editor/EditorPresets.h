#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// An editor the program knows how to start at a line, with the command that does
// it, in each editor's own documented syntax.
struct CEditorPreset {
    // The name the settings dialog shows.
    QString name;
    QString command;
    // The programs that must be on PATH for the command to work.
    QStringList programs;
    // The editor opens a window of its own, so that VISUAL or EDITOR naming it
    // can be taken.
    bool graphical = true;
};

// Every editor known, in the order the settings dialog lists them.
const std::vector<CEditorPreset>& EditorPresets();

// The known editors whose programs are all on PATH.
std::vector<CEditorPreset> EditorPresetsOnPath();

// The command for an editor named the way VISUAL or EDITOR name one, such as
// "code --wait" or "/usr/bin/gvim -f": the known graphical editor's command with
// the program as named there. Empty when the value names no such editor.
QString EditorCommandForVariable(const QString& value);
