/*
 * Holds one read-only descriptor together with the stamp taken when it was opened. Both ways of
 * opening close the old descriptor first and store the new one only on success, so a failure
 * leaves the object closed but still carrying its former stamp.
 */
#include "File.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::~CFile()
{
    Close();
}

bool CFile::Open(const std::string& path, std::error_code& error)
{
    Close();
    // Non-blocking, so that opening a FIFO cannot wait for a writer; the mode
    // test below turns it away anyway.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                        : std::make_error_code(std::errc::invalid_argument);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_stamp = FileStampOf(status);
    error.clear();
    return true;
}

bool CFile::OpenSameAs(const CFile& other, std::error_code& error)
{
    Close();
    // The duplicate can be closed independently of the other's descriptor. The other must be a
    // different object: Close has already set this one's descriptor to -1, so fcntl would fail.
    const int fd = ::fcntl(other.m_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    m_fd = fd;
    m_stamp = other.m_stamp;
    error.clear();
    return true;
}

void CFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::ptrdiff_t CFile::ReadAt(std::uint64_t position, char* buffer, std::size_t count, std::error_code& error) const
{
    ssize_t read;
    do {
        read = ::pread(m_fd, buffer, count, static_cast<off_t>(position));
    } while (read < 0 && errno == EINTR);
    // On success error keeps its earlier value, so callers test the result, which may be less than
    // count.
    if (read < 0)
        error.assign(errno, std::generic_category());
    return read;
}
