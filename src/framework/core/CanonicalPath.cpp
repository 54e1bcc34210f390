/*
 * Resolves a path through the file system, or from its text alone where that fails.
 */
#include "framework/core/CanonicalPath.h"

#include <filesystem>
#include <system_error>

std::string CanonicalPath(std::string path)
{
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(path, error);
    if (!error)
        return canonical.string();
    std::filesystem::path clean = std::filesystem::absolute(path, error).lexically_normal();
    // "/a/b/" has an empty last part and becomes "/a/b"; "/" stays as it is.
    if (!clean.has_filename() && clean.has_relative_path())
        clean = clean.parent_path();
    return clean.string();
}
