#include "export/OutputKind.h"

#include <charconv>
#include <optional>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel follows no more links than this in one name.
constexpr int kMaxLinks = 40;

// The folder of /proc that lists a process's open descriptors, /proc/PID/fd or
// /proc/PID/task/TID/fd, gives the process's id.
std::optional<pid_t> DescriptorFolderOwner(const std::filesystem::path& folder)
{
    static const std::regex pattern(R"(/proc/(\d+)(?:/task/\d+)?/fd)");
    const std::string text = folder.string();
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return std::nullopt;
    pid_t owner = 0;
    const std::string digits = match[1].str();
    if (std::from_chars(digits.data(), digits.data() + digits.size(), owner).ec != std::errc())
        return std::nullopt;
    return owner;
}

std::optional<int> DescriptorNumber(const std::filesystem::path& entry)
{
    const std::string text = entry.string();
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

// Whether the name, or a link on the way to its file, lies in a process's table
// of open descriptors. Such an entry leads to the open file itself, whatever
// its kind, and is never a file to rename over: the link is read only up to it.
std::optional<OutputKind> KindInDescriptorTable(std::filesystem::path hop)
{
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        hop = std::filesystem::absolute(hop, error);
        if (error)
            return std::nullopt;
        const auto folder = std::filesystem::canonical(hop.parent_path(), error);
        if (!error) {
            if (const auto owner = DescriptorFolderOwner(folder)) {
                const auto number = DescriptorNumber(hop.filename());
                if (*owner == ::getpid() && number)
                    return OutputKind{OutputKind::Descriptor, *number};
                return OutputKind{OutputKind::InPlace};
            }
        }
        if (!std::filesystem::is_symlink(hop, error))
            return std::nullopt;
        const auto target = std::filesystem::read_symlink(hop, error);
        if (error)
            return std::nullopt;
        hop = hop.parent_path() / target; // an absolute target stands alone
    }
    return std::nullopt;
}

} // namespace

OutputKind OutputKindOf(const std::filesystem::path& name)
{
    if (const auto kind = KindInDescriptorTable(name))
        return *kind;
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        return {OutputKind::Replaced};
    return {OutputKind::InPlace};
}
