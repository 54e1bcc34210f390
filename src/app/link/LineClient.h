#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/link/LineMessage.h"
#include "framework/core/FileIdentity.h"

// A window of the user's that answered, and what it said.
struct CLineWindow {
    QString socketPath;
    qint64 processId = 0;
    CWindowState state;
};

// What became of a line handed to a window.
struct CLineHandOff {
    enum Outcome {
        // The window showed the line.
        Shown,
        // The window refused the line: it is past the end of the file.
        PastEnd,
        // The window ended, or refused the message, or did not answer.
        NotTaken,
    };
    Outcome outcome = NotTaken;
    // The file's last line, for PastEnd.
    int lastLine = 0;
};

// Every window of the user's in the link folder, each asked which file it shows;
// a socket that no process listens on any more is removed on the way and never
// taken for a window.
std::vector<CLineWindow> RunningWindows(const QString& folder);
// The window of that process, when it listens and answers.
std::optional<CLineWindow> AskWindow(const QString& folder, qint64 processId);
// Of the windows, the one that shows the file, or with no file the one last
// active that shows one; null for none.
const CLineWindow* ChooseWindow(const std::vector<CLineWindow>& windows, const std::optional<CFileIdentity>& file);
// Hands the editor's line to the window.
CLineHandOff HandLineTo(const CLineWindow& window, int line);
