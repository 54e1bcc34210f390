#pragma once

// The program's own resource identifiers; the framework's are in FrameworkIds.h.

// The command that switches between zoom mode and select mode.
constexpr unsigned int ID_ZOOM_MODE = 32772;
// The View menu's commands: show the whole drawing, read the shown file again
// (F5) and go to a line.
constexpr unsigned int ID_VIEW_WHOLE_DRAWING = 32773;
constexpr unsigned int ID_VIEW_RELOAD = 32774;
constexpr unsigned int ID_VIEW_GO_TO_LINE = 32775;
// Shows or hides the pane of the problems the last read found.
constexpr unsigned int ID_VIEW_PROBLEMS = 32780;

// Status pane 0 while a long read goes on; %1 is the percentage read.
constexpr unsigned int IDS_READ_PROGRESS = 61204;
// Status pane 0 about the shown file: it holds nothing to draw; it is gone; it
// could not be read again (%1 the system's reason). The last two keep the
// drawing last read.
constexpr unsigned int IDS_NOTHING_TO_DRAW = 61205;
constexpr unsigned int IDS_FILE_GONE = 61206;
constexpr unsigned int IDS_RELOAD_FAILED = 61207;
// Status pane 0 when the line to go to comes before the first RefPoint line; %1
// is the line.
constexpr unsigned int IDS_LINE_BEFORE_FIRST_BLOCK = 61212;
// Status pane 0 after a read that found problems; %1 is their count.
constexpr unsigned int IDS_PROBLEM_COUNT = 61220;
