#pragma once

#include <QString>

#include "framework/core/FileIdentity.h"

// Held while a daltrix given a line looks for the window that shows a file and,
// finding none, opens one: a second daltrix for the same file waits and then
// finds that window. The lock is a file in the link folder named after the
// file's identity, so that every name of the file takes the same lock; the
// kernel lets it go when its holder ends, however it ends, and the holder
// removes the file when it lets it go.
class COpeningLock {
public:
    // Waits for the lock; not held when its file cannot be made.
    COpeningLock(const QString& folder, const CFileIdentity& file);
    ~COpeningLock();
    COpeningLock(const COpeningLock&) = delete;
    COpeningLock& operator=(const COpeningLock&) = delete;

    bool IsHeld() const { return m_descriptor >= 0; }

private:
    QByteArray m_path;
    int m_descriptor = -1;
};
