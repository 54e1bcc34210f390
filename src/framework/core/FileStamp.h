#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct stat;

// What tells one state of a file from another without reading it: which file it
// is (device and inode), its type and permissions, its size and the times of its
// last change. Writing to the file, renaming another over it and changing its
// permissions all change it.
struct CFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t mode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const CFileStamp&) const = default;
};

CFileStamp FileStampOf(const struct stat& status);
// The stamp of what the path names, symbolic links followed; none when there is
// nothing there or it cannot be looked at.
std::optional<CFileStamp> StampOfFile(const std::string& path);
