#pragma once

#include <string_view>

// How a column of a line is counted. Editors differ: a compiler's display
// column (a tab to the next multiple of 8, a wide character as 2) is what
// Emacs and Vim's %v read; Vim's %c reads bytes; VS Code counts characters.
enum class ColumnUnit { Display, Byte, Character };

// What a piece of a line's text takes up in each unit. The text is UTF-8; a
// byte that begins no character of it counts as one character one cell wide.
struct TextColumns {
    int bytes = 0;
    int display = 0;
    int characters = 0;

    // The columns after the text, which follows what these count.
    TextColumns After(std::string_view text) const;
    // The column, from 1, of a character with these before it.
    int ColumnIn(ColumnUnit unit) const;
};
