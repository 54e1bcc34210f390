#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "lsp/SceneryStructure.h"
#include "lsp/TextPositions.h"

// The answers that find their way through a text's blocks and point numbers.
struct DocumentView {
    std::string_view text;
    const CTextPositions& positions;
    const SceneryStructure& structure;
};

// One symbol per RefPoint block, its point and index blocks inside it.
nlohmann::json DocumentSymbols(const DocumentView& document);
// The RefPoint blocks and their point and index blocks, as lines to fold.
nlohmann::json FoldingRanges(const DocumentView& document);
// The point line that the point number at the offset names; null for none.
nlohmann::json Definition(const DocumentView& document, const std::string& uri, std::size_t offset);
// The point numbers that name the point line at the offset, and the line
// itself when the client asks for the declaration too.
nlohmann::json References(const DocumentView& document, const std::string& uri, std::size_t offset,
                          bool includeDeclaration);
// The number of each point line in the lines from start to end.
nlohmann::json InlayHints(const DocumentView& document, std::size_t start, std::size_t end);

// The point line the number names; null for none.
const PointLine* NamedPoint(const SceneryStructure& structure, const PointNumber& number);
// The point number whose word holds the offset; null for none.
const PointNumber* PointNumberAt(const SceneryStructure& structure, std::size_t offset);
