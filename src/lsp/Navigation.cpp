/*
 * Turns the blocks, point lines and point numbers of a text into the JSON an editor asks for: an
 * outline, folds, jumps between a point and its uses, and number hints. The text, positions and
 * structure in the view must all belong to the same state of the text, since everything is looked
 * up by byte offset and turned into lines and characters only for the answer. Definition goes from
 * an offset through PointNumberAt to a number and through NamedPoint to its line; References goes
 * the other way and asks NamedPoint about each number.
 */
#include "lsp/Navigation.h"

#include <algorithm>

#include "lsp/ProtocolValues.h"

namespace {

constexpr int kSymbolNamespace = 3;
constexpr int kSymbolArray = 18;

nlohmann::json Range(const DocumentView& document, ByteSpan span)
{
    return RangeJson(document.positions, span.start, span.end);
}

std::string LineText(const DocumentView& document, ByteSpan line)
{
    std::string text(document.text.substr(line.start, line.end - line.start));
    // Only the end is trimmed, so an indented command keeps its indent; the carriage return of a
    // two-byte line end is dropped here, as the line's span still holds it.
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

nlohmann::json Symbol(const DocumentView& document, std::string name, std::string detail, int kind, ByteSpan span,
                      ByteSpan selection)
{
    // The protocol wants a name that is not empty, so a placeholder is shown for one that is.
    return {{"name", name.empty() ? std::string("(empty)") : std::move(name)},
            {"detail", std::move(detail)},
            {"kind", kind},
            {"range", Range(document, span)},
            {"selectionRange", Range(document, selection)},
            {"children", nlohmann::json::array()}};
}

nlohmann::json Location(const DocumentView& document, const std::string& uri, ByteSpan span)
{
    return {{"uri", uri}, {"range", Range(document, span)}};
}

} // namespace

const PointLine* NamedPoint(const SceneryStructure& structure, const PointNumber& number)
{
    if (number.block < 0)
        return nullptr;
    // The block index comes from StructureOf for this same structure; one from another structure
    // could point past the end.
    const auto& points = structure.pointBlocks[static_cast<std::size_t>(number.block)].points;
    if (points.empty() || number.number < points.front().number || number.number > points.back().number)
        return nullptr;
    // StructureOf numbers a block's points without gaps, so the distance from the first number is
    // the index: with points 5, 6 and 7, the number 7 gives index 2. The pointer goes into the
    // structure and lasts only as long as that does.
    return &points[static_cast<std::size_t>(number.number - points.front().number)];
}

const PointNumber* PointNumberAt(const SceneryStructure& structure, std::size_t offset)
{
    // The numbers stand in text order, so the first word that ends at or after the offset is the
    // one to test. Holds takes in the end, so a cursor just behind a word still finds it; an
    // offset between two words gives null.
    const auto found = std::ranges::lower_bound(structure.numbers, offset, {},
                                                [](const PointNumber& n) { return n.word.end; });
    return found != structure.numbers.end() && found->word.Holds(offset) ? &*found : nullptr;
}

nlohmann::json DocumentSymbols(const DocumentView& document)
{
    nlohmann::json symbols = nlohmann::json::array();
    for (const RefPointBlock& block : document.structure.blocks) {
        const TextPosition at = document.positions.PositionOf(block.refPointLine.start);
        // Positions count lines from 0, while the detail shows them from 1.
        nlohmann::json symbol = Symbol(document, LineText(document, block.refPointLine),
                                       "line " + std::to_string(at.line + 1), kSymbolNamespace, block.span,
                                       block.refPointLine);
        for (const InnerBlock& inner : block.inner) {
            const TextPosition line = document.positions.PositionOf(inner.commandLine.start);
            symbol["children"].push_back(
                Symbol(document, LineText(document, inner.commandLine),
                       (inner.points ? "point block, line " : "index block, line ") + std::to_string(line.line + 1),
                       kSymbolArray, inner.span, inner.commandLine));
        }
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

nlohmann::json FoldingRanges(const DocumentView& document)
{
    nlohmann::json ranges = nlohmann::json::array();
    const auto fold = [&](ByteSpan span) {
        const int first = document.positions.PositionOf(span.start).line;
        // A span ends before its last line's line feed, so this is the block's own last line and
        // not the one after it. A block on a single line has nothing to fold.
        const int last = document.positions.PositionOf(span.end).line;
        if (last > first)
            ranges.push_back({{"startLine", first}, {"endLine", last}, {"kind", "region"}});
    };
    for (const RefPointBlock& block : document.structure.blocks) {
        fold(block.span);
        for (const InnerBlock& inner : block.inner)
            fold(inner.span);
    }
    return ranges;
}

nlohmann::json Definition(const DocumentView& document, const std::string& uri, std::size_t offset)
{
    const PointNumber* number = PointNumberAt(document.structure, offset);
    const PointLine* point = number ? NamedPoint(document.structure, *number) : nullptr;
    return point ? Location(document, uri, point->line) : nlohmann::json();
}

nlohmann::json References(const DocumentView& document, const std::string& uri, std::size_t offset,
                          bool includeDeclaration)
{
    nlohmann::json locations = nlohmann::json::array();
    const PointLine* point = nullptr;
    // A line's span stops before its line feed and the next begins after it, so at most one point
    // line holds the offset.
    for (const PointBlock& block : document.structure.pointBlocks)
        for (const PointLine& line : block.points)
            if (line.line.Holds(offset))
                point = &line;
    if (!point)
        return locations;
    if (includeDeclaration)
        locations.push_back(Location(document, uri, point->line));
    // Addresses are compared, not numbers: two point blocks may both have a point 3, and only the
    // uses that stand under this block may match.
    for (const PointNumber& number : document.structure.numbers)
        if (NamedPoint(document.structure, number) == point)
            locations.push_back(Location(document, uri, number.word));
    return locations;
}

nlohmann::json InlayHints(const DocumentView& document, std::size_t start, std::size_t end)
{
    nlohmann::json hints = nlohmann::json::array();
    for (const PointBlock& block : document.structure.pointBlocks) {
        // A block wholly outside the asked range is passed over without looking at its points.
        if (block.span.end < start || block.span.start > end)
            continue;
        for (const PointLine& line : block.points)
            if (line.line.start >= start && line.line.start <= end)
                hints.push_back({{"position", PositionJson(document.positions.PositionOf(line.line.start))},
                                 {"label", std::to_string(line.number) + ":"},
                                 {"paddingRight", true}});
    }
    return hints;
}
