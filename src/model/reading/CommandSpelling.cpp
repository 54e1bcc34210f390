#include "model/reading/CommandSpelling.h"

#include <cctype>
#include <string>
#include <utility>

#include "model/format/CommandWord.h"

namespace {

// Whether one edit turns the one word into the other.
bool WithinOneEdit(std::string_view a, std::string_view b)
{
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i])
        ++i;
    if (i == b.size())
        return true;
    if (a.size() != b.size())
        return a.substr(i + 1) == b.substr(i);
    if (a.substr(i + 1) == b.substr(i + 1))
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

std::string Lower(std::string_view word)
{
    std::string lower(word);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

std::string_view CommandMeant(std::string_view word)
{
    // The command words have 6 to 11 characters; a word that begins with
    // "RefPoint" but for case is one but for case.
    if (word.size() < 5)
        return {};
    if (Lower(word.substr(0, 8)) == "refpoint")
        return "RefPoint";
    if (word.size() > 12)
        return {};
    const std::string lower = Lower(word);
    for (const std::string_view command : command_word::kWords) {
        if (WithinOneEdit(lower, Lower(command)))
            return command;
    }
    return {};
}
