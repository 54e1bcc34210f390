#pragma once

#include <QString>
#include <string>

#include "framework/core/VisibleText.h"

// The visible form of outside text (VisibleText.h) for the texts of Qt: what a
// message, the status bar or the error stream shows of a name, a setting or
// another program's words.
QString VisibleText(const QString& text);
// A path's visible form, from its bytes: a byte of the name that is no valid
// text shows as itself.
QString VisiblePath(const std::string& path);
