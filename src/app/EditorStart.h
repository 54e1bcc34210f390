#pragma once

#include <QString>
#include <string>

// Starts the editor command (see CEditorCommand) at the line and column of the
// file, detached, in the file's folder, with no shell. Empty when the editor
// started; otherwise the reason for status pane 0: no command is chosen, the
// program is not there, the file's name cannot be handed over as text, or the
// start failed.
QString StartEditor(const QString& command, const std::string& path, int line, int column);
