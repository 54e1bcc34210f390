/*
 * Looks up a path's device and inode with stat; any failure yields nullopt.
 */
#include "framework/core/FileIdentity.h"

#include <sys/stat.h>

std::optional<CFileIdentity> FileIdentityOf(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return CFileIdentity{status.st_dev, status.st_ino};
}
