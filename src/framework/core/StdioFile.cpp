#include "StdioFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
constexpr char kEndOfData = 0x1a;
} // namespace

CStdioFile::~CStdioFile()
{
    Close();
}

bool CStdioFile::Open(const std::string& path, std::error_code& error)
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
    m_buffer.resize(kBlockSize);
    m_pos = m_end = 0;
    m_atEnd = false;
    m_readError.clear();
    error.clear();
    return true;
}

void CStdioFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool CStdioFile::Refill()
{
    if (m_atEnd || m_fd < 0)
        return false;
    ssize_t count;
    do {
        count = ::read(m_fd, m_buffer.data(), m_buffer.size());
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
        if (count < 0)
            m_readError.assign(errno, std::generic_category());
        m_atEnd = true;
        return false;
    }
    m_pos = 0;
    m_end = static_cast<std::size_t>(count);
    return true;
}

int CStdioFile::ReadString(char* buffer, int maxCount)
{
    int length = 0;
    while (length < maxCount - 1) {
        if (m_pos == m_end && !Refill())
            break;
        char c = m_buffer[m_pos];
        if (c == kEndOfData) {
            m_atEnd = true;
            m_pos = m_end;
            break;
        }
        ++m_pos;
        if (c == '\r') {
            // Look at the next byte, which may lie in the next block.
            if (m_pos == m_end)
                Refill();
            if (m_pos < m_end && m_buffer[m_pos] == '\n') {
                c = '\n';
                ++m_pos;
            }
        }
        buffer[length++] = c;
        if (c == '\n')
            break;
    }
    if (maxCount > 0)
        buffer[length] = '\0';
    return length;
}
