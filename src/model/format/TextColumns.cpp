#include "model/format/TextColumns.h"

#include <clocale>
#include <cwchar>
#include <locale.h>

namespace {

constexpr int kTabStop = 8;

// The widths come from the C library's tables for UTF-8, whatever locale the
// program runs in; without them every byte counts as a character one cell
// wide.
locale_t Utf8Locale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return locale;
}

int CellsOf(wchar_t character)
{
    const int width = wcwidth(character);
    return width < 0 ? 1 : width;
}

} // namespace

TextColumns TextColumns::After(std::string_view text) const
{
    TextColumns after = *this;
    after.bytes += static_cast<int>(text.size());
    const locale_t utf8 = Utf8Locale();
    const locale_t previous = utf8 ? uselocale(utf8) : locale_t{};
    std::mbstate_t state{};
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        ++after.characters;
        if (byte == '\t') {
            after.display += kTabStop - after.display % kTabStop;
            ++i;
            continue;
        }
        if (byte < 0x80 || !utf8) {
            ++after.display;
            ++i;
            continue;
        }
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, text.data() + i, text.size() - i, &state);
        if (length == 0 || length > text.size() - i) {
            // Not a whole character: the byte stands for itself.
            state = {};
            ++after.display;
            ++i;
            continue;
        }
        after.display += CellsOf(character);
        i += length;
    }
    if (utf8)
        uselocale(previous);
    return after;
}

int TextColumns::ColumnIn(ColumnUnit unit) const
{
    switch (unit) {
    case ColumnUnit::Byte:
        return bytes + 1;
    case ColumnUnit::Character:
        return characters + 1;
    case ColumnUnit::Display:
        break;
    }
    return display + 1;
}
