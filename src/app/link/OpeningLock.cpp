#include "app/link/OpeningLock.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace

COpeningLock::COpeningLock(const QString& folder, const CFileIdentity& file)
    : m_path(QFile::encodeName(folder) + "/opening-" + QByteArray::number(static_cast<qulonglong>(file.device)) + '-'
             + QByteArray::number(static_cast<qulonglong>(file.inode)))
{
    for (;;) {
        const int descriptor = open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (descriptor < 0)
            return;
        struct stat held {};
        struct stat named {};
        if (flock(descriptor, LOCK_EX) != 0 || fstat(descriptor, &held) != 0) {
            close(descriptor);
            return;
        }
        // The holder before removes the file as it lets go: a lock on a file no
        // longer named there holds nothing, so the name is opened again.
        if (lstat(m_path.constData(), &named) == 0 && SameFile(held, named)) {
            m_descriptor = descriptor;
            return;
        }
        close(descriptor);
    }
}

COpeningLock::~COpeningLock()
{
    if (!IsHeld())
        return;
    unlink(m_path.constData());
    close(m_descriptor);
}
