/*
 * Turns the raw notices of a file watch and a folder watch into one delayed Changed signal. Each
 * notice first renews the watches through Rewatch, then may start the single-shot timer; a further
 * start puts the signal off again. File notices start it unconditionally, folder notices only when
 * the file's stamp differs from the known one.
 */
#include "framework/qt/FileWatcher.h"

#include <QFile>
#include <filesystem>

#include "framework/qt/PathText.h"

namespace {

// Two absent files do not match, so Rewatch never takes a missing file for the watched one.
bool SameFile(const std::optional<CFileStamp>& a, const std::optional<CFileStamp>& b)
{
    return a && b && a->device == b->device && a->inode == b->inode;
}

} // namespace

CFileWatcher::CFileWatcher(int quietMilliseconds, QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMilliseconds);
    connect(&m_quiet, &QTimer::timeout, this, &CFileWatcher::Changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CFileWatcher::OnFileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CFileWatcher::OnFolderChanged);
}

void CFileWatcher::Watch(const std::string& path, const std::optional<CFileStamp>& known)
{
    Stop();
    m_path = path;
    m_known = known;
    Rewatch();
    // Compared once the watches are set, so a change made before them is not missed.
    if (StampOfFile(m_path) != m_known)
        m_quiet.start();
}

void CFileWatcher::Stop()
{
    m_quiet.stop();
    // Qt warns when removePaths gets an empty list.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path.clear();
    m_known.reset();
    m_watched.reset();
}

void CFileWatcher::OnFileChanged()
{
    Rewatch();
    m_quiet.start();
}

// The folder changes when a file in it comes, goes or is renamed, or its
// permissions change; only a change of the watched file counts.
void CFileWatcher::OnFolderChanged()
{
    Rewatch();
    if (StampOfFile(m_path) != m_known)
        m_quiet.start();
}

void CFileWatcher::Rewatch()
{
    if (m_path.empty())
        return;
    const QString folder = PathToText(std::filesystem::path(m_path).parent_path().string());
    if (!m_watcher.directories().contains(folder) && QFile::exists(folder))
        m_watcher.addPath(folder);

    const QString file = PathToText(m_path);
    const std::optional<CFileStamp> now = StampOfFile(m_path);
    // The path alone is not enough: after a rename over it, device or inode differs.
    if (SameFile(now, m_watched) && m_watcher.files().contains(file))
        return;
    if (m_watcher.files().contains(file))
        m_watcher.removePath(file);
    m_watched.reset();
    // If adding fails, m_watched stays empty and the next notice tries again.
    if (now && m_watcher.addPath(file))
        m_watched = now;
}
