#include "model/reading/SceneryTextFile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
constexpr char kEndOfData = 0x1a;
} // namespace

bool CSceneryTextFile::Open(const std::string& path, std::error_code& error)
{
    m_text.reset();
    if (!m_file.Open(path, error))
        return false;
    Start(0);
    return true;
}

bool CSceneryTextFile::OpenAt(const CSceneryTextFile& other, std::uint64_t start, std::error_code& error)
{
    if (other.m_text)
        m_text = other.m_text;
    else if (!m_file.OpenSameAs(other.m_file, error))
        return false;
    Start(start);
    return true;
}

void CSceneryTextFile::OpenText(std::string_view text)
{
    m_file.Close();
    m_text = text;
    Start(0);
}

std::ptrdiff_t CSceneryTextFile::ReadAt(std::uint64_t position, char* buffer, std::size_t count,
                                        std::error_code& error) const
{
    if (!m_text)
        return m_file.ReadAt(position, buffer, count, error);
    if (position >= m_text->size())
        return 0;
    const std::size_t length = std::min<std::size_t>(count, m_text->size() - static_cast<std::size_t>(position));
    std::memcpy(buffer, m_text->data() + position, length);
    return static_cast<std::ptrdiff_t>(length);
}

void CSceneryTextFile::Start(std::uint64_t start)
{
    m_buffer.resize(kBlockSize);
    m_pos = m_end = m_special = 0;
    m_filePosition = start;
    m_stop = kNoStop;
    m_laterStops = {};
    m_atEnd = false;
    m_endMark = kNoEndMark;
    m_readError.clear();
}

bool CSceneryTextFile::Refill()
{
    if (m_atEnd || !IsOpen() || m_filePosition == m_stop)
        return false;
    std::size_t wanted = m_buffer.size();
    if (m_stop > m_filePosition)
        wanted = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, m_stop - m_filePosition));
    const std::ptrdiff_t count = ReadAt(m_filePosition, m_buffer.data(), wanted, m_readError);
    if (count <= 0) {
        m_atEnd = true;
        return false;
    }
    m_pos = 0;
    m_end = static_cast<std::size_t>(count);
    m_filePosition += m_end;
    // A stop that would cut a line, or a CR LF, in two does not hold.
    if (m_filePosition == m_stop && m_buffer[m_end - 1] != '\n')
        MoveStopOn();
    FindSpecial();
    return true;
}

void CSceneryTextFile::MoveStopOn()
{
    if (m_laterStops.empty()) {
        m_stop = kNoStop;
        return;
    }
    m_stop = m_laterStops.front();
    m_laterStops = m_laterStops.subspan(1);
}

void CSceneryTextFile::FindSpecial()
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

std::string_view CSceneryTextFile::ReadStringView(char* buffer, int maxCount)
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

int CSceneryTextFile::ReadString(char* buffer, int maxCount)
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
            m_endMark = m_filePosition - (m_end - m_pos);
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

std::uint64_t CSceneryTextFile::FindLineBeginningWith(std::string_view text, std::uint64_t from, std::uint64_t to) const
{
    // The line feed before the text is searched for with it, so the search
    // begins a byte early; each block repeats the end of the one before, so
    // that no match is cut in two.
    std::string wanted = "\n";
    wanted += text;
    std::vector<char> block(kBlockSize + wanted.size());
    std::uint64_t at = from > 0 ? from - 1 : 0;
    std::error_code error;
    while (IsOpen() && at + 1 < to) {
        const std::ptrdiff_t count = ReadAt(at, block.data(), block.size(), error);
        if (count < static_cast<std::ptrdiff_t>(wanted.size()))
            return 0;
        const std::string_view bytes(block.data(), static_cast<std::size_t>(count));
        if (const std::size_t found = bytes.find(wanted); found != std::string_view::npos)
            return at + found + 1 < to ? at + found + 1 : 0;
        at += static_cast<std::uint64_t>(count) - (wanted.size() - 1);
    }
    return 0;
}

bool CSceneryTextFile::HoldsTextFrom(std::uint64_t position) const
{
    std::vector<char> block(kBlockSize);
    std::uint64_t at = position;
    std::error_code error;
    while (IsOpen()) {
        const std::ptrdiff_t count = ReadAt(at, block.data(), block.size(), error);
        if (count <= 0)
            return false;
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const char c = block[static_cast<std::size_t>(i)];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != kEndOfData)
                return true;
        }
        at += static_cast<std::uint64_t>(count);
    }
    return false;
}
