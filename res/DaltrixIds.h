#pragma once

// The program's own resource identifiers; the framework's are in FrameworkIds.h.

// The command that switches between zoom mode and select mode.
constexpr unsigned int ID_ZOOM_MODE = 32772;

// Status pane 0 while a long read goes on; %1 is the percentage read.
constexpr unsigned int IDS_READ_PROGRESS = 61204;
