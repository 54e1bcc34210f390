#pragma once

class CCommandLineInfo;

// A start with --line (and no print, usage or version switch) is no window of
// its own: it hands the line to the window that shows the file and ends. With no
// window that shows the file, it opens one, in a session of its own, so that
// whoever started this daltrix (an editor's job, a terminal) neither waits for
// the window nor ends it, and hands it the line once it listens. It needs no
// display, only to open a window.
bool AsksForLine(const CCommandLineInfo& info);

// The whole run of such a start; its exit status. Whatever fails is told on the
// standard error, and the status is then 1.
int RunLineCommand(const CCommandLineInfo& info);
