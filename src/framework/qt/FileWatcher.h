#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <optional>
#include <string>

#include "framework/core/FileStamp.h"

// Watches one file, and the folder it lies in, so that a file that an editor
// replaces by renaming a new one over it, or that is deleted and made anew, stays
// watched. Changed is emitted once the file has been quiet for the quiet time
// after a change: a write, its appearance or its disappearance. Changes of other
// files in the folder go unheard.
class CFileWatcher : public QObject {
    Q_OBJECT
public:
    explicit CFileWatcher(int quietMilliseconds, QObject* parent = nullptr);

    // Watches the file from now on, known as it was when last looked at (none:
    // absent). A file that is no longer so counts as changed at once.
    void Watch(const std::string& path, const std::optional<CFileStamp>& known);
    void Stop();
    // What the owner last found of the file, so that only a later change counts.
    void SetKnown(const std::optional<CFileStamp>& known) { m_known = known; }
    // The quiet time, from now on.
    void SetQuietMilliseconds(int milliseconds) { m_quiet.setInterval(milliseconds); }

signals:
    void Changed();

private:
    void OnFileChanged();
    void OnFolderChanged();
    // Watches the file that the path names now and its folder, whatever the
    // watches were on before.
    void Rewatch();

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    std::string m_path;
    std::optional<CFileStamp> m_known;
    // The file under the watch: a file renamed over it is another one.
    std::optional<CFileStamp> m_watched;
};
