#pragma once

#include <QString>

// The folder that holds the sockets of the user's daltrix windows: "daltrix" in
// the user's runtime folder (XDG_RUNTIME_DIR, or Qt's own per-user fallback in
// the temporary folder, which Qt creates for the user alone). It is made with
// mode 0700 and taken only when it is a folder, not a link, owned by this user
// and closed to everyone else. Empty when there is no such folder: then no window
// listens and none is reached.
QString LinkFolder();
// Where that folder is, taken or not.
QString LinkFolderPath();

// The socket of the window of that process, in the folder.
QString WindowSocketPath(const QString& folder, qint64 processId);
// The process of a socket's name in the folder; 0 for a name no window takes.
qint64 WindowSocketProcess(const QString& fileName);
