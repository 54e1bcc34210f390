#pragma once

// The program's own resource identifiers; the framework's are in FrameworkIds.h.

// The command that switches between zoom mode and select mode.
constexpr unsigned int ID_ZOOM_MODE = 32772;
// The View menu's commands that show the whole drawing and go to a line.
constexpr unsigned int ID_VIEW_WHOLE_DRAWING = 32773;
constexpr unsigned int ID_VIEW_GO_TO_LINE = 32775;

// Status pane 0 while a long read goes on; %1 is the percentage read.
constexpr unsigned int IDS_READ_PROGRESS = 61204;
// Status pane 0 when the line to go to comes before the first RefPoint line; %1
// is the line.
constexpr unsigned int IDS_LINE_BEFORE_FIRST_BLOCK = 61212;
