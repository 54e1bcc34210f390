#pragma once

#include <QString>
#include <string>

// What became of a line handed to the user's windows.
struct CLineHandOff {
    enum Outcome {
        // A window showed the line.
        Shown,
        // No window that runs shows the file (or, asked for no file, any file).
        NoWindow,
        // The window refused the line: it is past the end of the file.
        PastEnd,
        // The window chosen ended, or refused the message, or did not answer.
        NotTaken,
    };
    Outcome outcome = NoWindow;
    // The file of the window chosen.
    std::string path;
    // The file's last line, for PastEnd.
    int lastLine = 0;
};

// Hands the editor's line to the window that shows the file (a canonical path),
// or with no file to the window last active that shows one. Every window of the
// user is asked which file it shows; a socket that no process listens on any
// more is removed on the way and never taken for a window.
CLineHandOff HandLineToWindow(const std::string& path, int line);
