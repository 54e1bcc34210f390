#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// The ways in which editors and users change a file on disk, for tests of what
// follows a file. Each is done and closed when it returns.

// Truncates the file and writes the bytes into it, as an editor that saves in
// place does.
inline void WriteInPlace(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline void Append(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::app).write(bytes.data(), std::streamsize(bytes.size()));
}

// Writes a new file beside it and renames that over it, as sed -i and many
// editors save.
inline void SaveByRename(const std::string& path, std::string_view bytes)
{
    const std::string written = path + ".new~";
    WriteInPlace(written, bytes);
    std::filesystem::rename(written, path);
}
