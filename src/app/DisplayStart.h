#pragma once

#include <QApplication>
#include <memory>

// True when the environment names no display for Qt's own choice of platform:
// no QT_QPA_PLATFORM, no DISPLAY and no WAYLAND_DISPLAY, as in a terminal over
// ssh or in tmux.
bool NamesNoDisplay();

// The application on its display. With no display to open a window on, the
// program says so on stderr and ends with status 1, in place of Qt's end,
// which aborts with a platform plugin's message. Qt's messages while it starts
// are told as ever once it has started.
std::unique_ptr<QApplication> StartOnDisplay(int& argc, char** argv);
