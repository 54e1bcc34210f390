#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "framework/core/File.h"
#include "framework/core/FileStamp.h"

// A scenery file read as text the way the format expects: a carriage return
// directly followed by a line feed reads as a line feed, any other carriage
// return is an ordinary character, and a byte 0x1A ends the data.
class CSceneryTextFile {
public:
    CSceneryTextFile() = default;
    CSceneryTextFile(const CSceneryTextFile&) = delete;
    CSceneryTextFile& operator=(const CSceneryTextFile&) = delete;

    // Opens a regular file for reading; a directory, FIFO or device fails to open.
    bool Open(const std::string& path, std::error_code& error);
    // Opens the file that the other one has open, whatever its path names by
    // now, to read it from the given byte on: a second reader of the same file.
    bool OpenAt(const CSceneryTextFile& other, std::uint64_t start, std::error_code& error);
    // Reads the text given, as if it were a file's bytes, such as an editor's
    // text that is not saved; the text must outlive the reads.
    void OpenText(std::string_view text);

    // Reads the characters up to and including the next line feed, but at most
    // maxCount - 1 of them, and ends them with a NUL. Returns how many were read:
    // 0 at the end of the data or after a read error.
    int ReadString(char* buffer, int maxCount);
    // The same line as ReadString, as a view without its NUL. A line that lies
    // whole in the file's buffer is not copied: the view points into the buffer
    // and stays valid until the next read. Any other line is read into the buffer
    // given, as ReadString reads it. Empty at the end of the data.
    std::string_view ReadStringView(char* buffer, int maxCount);
    const std::error_code& GetReadError() const { return m_readError; }
    // How many bytes of the file have been read as text so far, and its size when opened.
    std::uint64_t GetPosition() const { return m_filePosition - (m_end - m_pos); }
    std::uint64_t GetLength() const { return m_text ? m_text->size() : m_file.GetStamp().size; }
    // The file as it was when it was opened.
    const CFileStamp& GetStamp() const { return m_file.GetStamp(); }

    // Makes the data stop at the given byte, as if the file ended there, until
    // a later call moves the stop on: to the first of the later stops, in
    // increasing order, then to none. The stop holds only where the byte before
    // it is a line feed, so that no line and no CR LF is cut in two; elsewhere
    // it moves on by itself. The later stops must outlive the reads.
    void StopAt(std::uint64_t position, std::span<const std::uint64_t> laterStops = {})
    {
        m_stop = position;
        m_laterStops = laterStops;
    }
    void MoveStopOn();
    static constexpr std::uint64_t kNoStop = std::numeric_limits<std::uint64_t>::max();
    // Whether the reads have come to the stop: every byte before it is read
    // as text, the last being a line feed, so that the next read begins a
    // line; and the data did not end earlier with a 0x1A, a read error or the
    // end of the file.
    bool IsStopped() const { return !m_atEnd && m_filePosition == m_stop && m_pos == m_end; }

    // The position of the first line that begins with the text, from the byte
    // from on and before the byte to, the byte before it being a line feed; 0
    // when there is none. Looks at the file's bytes as they are, not as text, and
    // leaves the reads where they are.
    std::uint64_t FindLineBeginningWith(std::string_view text, std::uint64_t from, std::uint64_t to) const;

    // The position of the 0x1A that ended the data, once the reads have come
    // to it; kNoEndMark before that or when there is none.
    static constexpr std::uint64_t kNoEndMark = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t GetEndMark() const { return m_endMark; }
    // Whether the file's bytes from the position on hold anything but spaces,
    // tabs, line ends and 0x1A. Leaves the reads where they are.
    bool HoldsTextFrom(std::uint64_t position) const;

private:
    void Start(std::uint64_t start);
    bool IsOpen() const { return m_text || m_file.IsOpen(); }
    // CFile::ReadAt, from the file or from the text.
    std::ptrdiff_t ReadAt(std::uint64_t position, char* buffer, std::size_t count, std::error_code& error) const;
    bool Refill();
    // Sets m_special to the first carriage return or 0x1A from m_pos on, or m_end.
    void FindSpecial();

    CFile m_file;
    std::optional<std::string_view> m_text;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::size_t m_special = 0;
    std::uint64_t m_filePosition = 0; // of the end of the block in the buffer
    std::uint64_t m_stop = kNoStop;
    std::span<const std::uint64_t> m_laterStops;
    bool m_atEnd = false;
    std::uint64_t m_endMark = kNoEndMark;
    std::error_code m_readError;
};
