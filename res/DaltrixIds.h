#pragma once

// The program's own resource identifiers; the framework's are in FrameworkIds.h.

// The command that switches between zoom mode and select mode.
constexpr unsigned int ID_ZOOM_MODE = 32772;
// The View menu's commands: show the whole drawing, read the shown file again
// (F5) and go to a line.
constexpr unsigned int ID_VIEW_WHOLE_DRAWING = 32773;
constexpr unsigned int ID_VIEW_RELOAD = 32774;
constexpr unsigned int ID_VIEW_GO_TO_LINE = 32775;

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

// The View menu's commands that start the user's editor at the selected block
// (Ctrl+E) and choose that editor.
constexpr unsigned int ID_VIEW_OPEN_IN_EDITOR = 32790;
constexpr unsigned int ID_VIEW_EDITOR_SETTINGS = 32791;

// Status pane 0 when the editor does not start: none is chosen; the program (%1)
// is not there; the file's name is no text an editor could be given; the start
// of the program (%1) failed for the reason %2.
constexpr unsigned int IDS_EDITOR_NOT_CHOSEN = 61240;
constexpr unsigned int IDS_EDITOR_NOT_FOUND = 61241;
constexpr unsigned int IDS_EDITOR_NAME_NOT_TEXT = 61242;
constexpr unsigned int IDS_EDITOR_START_FAILED = 61243;
// Status pane 0 when the line the command line names (%1) is past the end of the
// file, whose last line is %2.
constexpr unsigned int IDS_LINE_PAST_END = 61244;
// The reports of --line on the error stream: the value (%1) is no line number;
// line %1 is past the end of the file %2, whose last line is %3; no window shows
// a file for line %1; the window that shows %2 did not take line %1.
constexpr unsigned int IDS_LINE_NOT_A_NUMBER = 61245;
constexpr unsigned int IDS_LINE_PAST_END_OF_FILE = 61246;
constexpr unsigned int IDS_NO_WINDOW_FOR_LINE = 61247;
constexpr unsigned int IDS_LINE_NOT_TAKEN = 61248;
