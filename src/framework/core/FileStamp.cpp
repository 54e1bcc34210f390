/*
 * Turns stat results into comparable stamps, either from a path or from a status the caller
 * already has, as CFile::Open does after fstat.
 */
#include "framework/core/FileStamp.h"

#include <sys/stat.h>

namespace {

std::int64_t Nanoseconds(const timespec& time)
{
    // Widened before multiplying, so that a 32-bit time_t cannot overflow; 2 s and 5 ns give
    // 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

CFileStamp FileStampOf(const struct stat& status)
{
    return {
        .device = static_cast<std::uint64_t>(status.st_dev),
        .inode = static_cast<std::uint64_t>(status.st_ino),
        .mode = static_cast<std::uint32_t>(status.st_mode),
        .size = static_cast<std::uint64_t>(status.st_size),
        .modifiedNanoseconds = Nanoseconds(status.st_mtim),
        .changedNanoseconds = Nanoseconds(status.st_ctim),
    };
}

std::optional<CFileStamp> StampOfFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStampOf(status);
}
