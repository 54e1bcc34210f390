#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FileStamp.h"

// A file read as text the way the scenery format expects: a carriage return
// directly followed by a line feed reads as a line feed, any other carriage
// return is an ordinary character, and a byte 0x1A ends the data.
class CStdioFile {
public:
    CStdioFile() = default;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;
    ~CStdioFile();

    // Opens a regular file for reading; a directory, FIFO or device fails to open.
    bool Open(const std::string& path, std::error_code& error);
    void Close();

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
    std::uint64_t GetLength() const { return m_stamp.size; }
    // The file as it was when it was opened.
    const CFileStamp& GetStamp() const { return m_stamp; }

private:
    bool Refill();
    // Sets m_special to the first carriage return or 0x1A from m_pos on, or m_end.
    void FindSpecial();

    int m_fd = -1;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::size_t m_special = 0;
    std::uint64_t m_filePosition = 0; // of the end of the block in the buffer
    CFileStamp m_stamp;
    bool m_atEnd = false;
    std::error_code m_readError;
};
