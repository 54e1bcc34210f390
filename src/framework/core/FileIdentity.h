#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

// What makes a file the same file, whatever name leads to it: its device and its
// inode, so that the file and a symbolic or hard link to it are one file.
struct CFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const CFileIdentity&) const = default;
};

// The file that the path names now, links followed; nothing when it names none.
std::optional<CFileIdentity> FileIdentityOf(const std::string& path);
