#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include "framework/core/FileStamp.h"

// The reason a path that names a device, a FIFO or a socket does not open.
std::error_code NotARegularFileError();

// A regular file open for reading. Every read names the byte it starts at, so
// that two descriptors of the same open file share no position.
class CFile {
public:
    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile();

    // Opens a regular file for reading; a directory, FIFO or device fails to open.
    bool Open(const std::string& path, std::error_code& error);
    // Opens the file that the other one has open, whatever its path names by
    // now: a second reader of the same file.
    bool OpenSameAs(const CFile& other, std::error_code& error);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Reads at most count bytes from the byte position on into the buffer.
    // Returns how many were read, 0 at the end of the file, and -1 after a read
    // error, with the reason in error.
    std::ptrdiff_t ReadAt(std::uint64_t position, char* buffer, std::size_t count, std::error_code& error) const;
    // The file as it was when it was opened.
    const CFileStamp& GetStamp() const { return m_stamp; }

private:
    int m_fd = -1;
    CFileStamp m_stamp;
};
