/*
 * Puts test bytes on disk for code that reads from a path: the constructor makes the folder and
 * writes the file, and the destructor deletes the folder with whatever else was put there.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

// A file of the given bytes in a fresh temporary folder, removed with the object.
class ScratchFile {
public:
    explicit ScratchFile(std::string_view bytes, const std::string& name = "scenery.txt")
    {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "daltrix-test-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        m_path = (m_folder / name).string();
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the constructor returns.
        std::ofstream(m_path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { std::filesystem::remove_all(m_folder); }

    const std::string& Path() const { return m_path; }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::string m_path;
};
