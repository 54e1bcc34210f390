#pragma once

#include <QString>
#include <string>

// Paths are bytes to the system and text to Qt: a path turns into text and back
// through the locale's encoding of file names, as Qt's own file classes do.
QString PathToText(const std::string& path);
std::string TextToPath(const QString& text);
// Whether the path comes back the same from its text. The settings and the
// dialogs hold names as text; a name that is no valid text would come back from
// them as another name.
bool PathIsText(const std::string& path);
