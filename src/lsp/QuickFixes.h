#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "lsp/TextPositions.h"

class CReadProblems;

// The quick fixes of the problems whose places meet the bytes from start to
// end, where the checks know the mend: the command word a misspelt one is
// close to, the closing / of a point or index block, an ordinary space for a
// full-width one.
nlohmann::json QuickFixes(std::string_view text, const CTextPositions& positions, const CReadProblems& problems,
                          const std::string& uri, std::size_t start, std::size_t end);
