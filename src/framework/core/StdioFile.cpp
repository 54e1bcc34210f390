#include "StdioFile.h"

#include <algorithm>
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
    m_pos = m_end = m_special = 0;
    m_filePosition = 0;
    m_stamp = FileStampOf(status);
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
    m_filePosition += m_end;
    FindSpecial();
    return true;
}

void CStdioFile::FindSpecial()
{
    // Both bytes are rare in scenery files, so the block is searched for each
    // once, and the lines before them are copied without looking at them again.
    const char* from = m_buffer.data() + m_pos;
    const std::size_t length = m_end - m_pos;
    const void* cr = std::memchr(from, '\r', length);
    const void* endOfData = std::memchr(from, kEndOfData, cr ? static_cast<const char*>(cr) - from : length);
    const void* special = endOfData ? endOfData : cr;
    m_special = special ? static_cast<std::size_t>(static_cast<const char*>(special) - m_buffer.data()) : m_end;
}

std::string_view CStdioFile::ReadStringView(char* buffer, int maxCount)
{
    // Most lines end with a line feed before the limit, the end of the block and
    // any special byte; those are exactly the text ReadString would copy.
    if (maxCount > 1 && m_pos < m_end) {
        const char* from = m_buffer.data() + m_pos;
        const std::size_t plain = std::min(static_cast<std::size_t>(maxCount) - 1, m_special - m_pos);
        if (const void* lineFeed = std::memchr(from, '\n', plain)) {
            const auto count = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - from) + 1;
            m_pos += count;
            return {from, count};
        }
    }
    const int length = ReadString(buffer, maxCount);
    return {buffer, static_cast<std::size_t>(length)};
}

int CStdioFile::ReadString(char* buffer, int maxCount)
{
    if (maxCount <= 0)
        return 0;
    const std::size_t limit = static_cast<std::size_t>(maxCount) - 1;
    std::size_t length = 0;
    while (length < limit) {
        if (m_pos == m_end && !Refill())
            break;
        // Copy the plain text up to the line feed, the limit or a special byte.
        const char* from = m_buffer.data() + m_pos;
        const std::size_t plain = std::min(limit - length, m_special - m_pos);
        const void* lineFeed = std::memchr(from, '\n', plain);
        const std::size_t count = lineFeed ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - from) + 1
                                           : plain;
        std::memcpy(buffer + length, from, count);
        length += count;
        m_pos += count;
        if (lineFeed)
            break;
        if (m_pos == m_end || length == limit)
            continue;
        if (m_buffer[m_pos] == kEndOfData) {
            m_atEnd = true;
            m_pos = m_end;
            break;
        }
        // A carriage return: look at the next byte, which may lie in the next block.
        char c = '\r';
        if (++m_pos == m_end)
            Refill();
        else
            FindSpecial();
        if (m_pos < m_end && m_buffer[m_pos] == '\n') {
            c = '\n';
            ++m_pos;
        }
        buffer[length++] = c;
        if (c == '\n')
            break;
    }
    buffer[length] = '\0';
    return static_cast<int>(length);
}
