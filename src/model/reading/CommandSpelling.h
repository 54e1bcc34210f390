#pragma once

#include <string_view>

// The command word that the word is one edit from (a character put in, left
// out, changed, or two neighbours swapped), or equal to but for case; empty for
// none.
std::string_view CommandMeant(std::string_view word);
