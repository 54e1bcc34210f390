#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The most recently opened files, the latest first, kept in one settings section
// as File1, File2, ... Paths are compared exactly: on Linux "a.txt" and "A.txt"
// are two files.
class CRecentFileList {
public:
    CRecentFileList(QString section, int size);

    int GetSize() const { return m_size; }
    int GetCount() const { return static_cast<int>(m_names.size()); }
    const QString& operator[](int index) const { return m_names[index]; }

    // Moves the path to the top, dropping the oldest entry when the list is full.
    void Add(const QString& path);
    void Remove(int index);

    void ReadList(QSettings& settings);
    // Rewrites the whole section, so that entries dropped from the list go too.
    void WriteList(QSettings& settings) const;

    // "&1 " and the entry's name: only the file's name when it lies in the current
    // folder, else the path shortened to 30 characters. Ampersands are doubled so
    // that they show instead of marking a shortcut key.
    QString GetMenuText(int index, const QString& currentFolder) const;

private:
    QString m_section;
    int m_size;
    QStringList m_names;
};

// Shortens a path to maxChars characters by putting "/..." in place of the folders
// nearest the root; a file name longer than that is given whole.
QString AbbreviateName(const QString& path, int maxChars);
