#pragma once

#include <nlohmann/json.hpp>

#include "lsp/Navigation.h"

// What the word at the offset says, in Markdown: an angle in decimal degrees,
// the point a point number names (or why it names none), a command word's
// operands; null where the word says nothing more than it shows.
nlohmann::json HoverAt(const DocumentView& document, std::size_t offset);
