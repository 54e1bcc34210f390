/*
 * Converts text positions to the protocol's JSON and back, and writes JSON out as text; byte
 * offsets become positions through CTextPositions first.
 */
#include "lsp/ProtocolValues.h"

nlohmann::json PositionJson(TextPosition position)
{
    return {{"line", position.line}, {"character", position.character}};
}

nlohmann::json RangeJson(TextPosition start, TextPosition end)
{
    return {{"start", PositionJson(start)}, {"end", PositionJson(end)}};
}

nlohmann::json RangeJson(const CTextPositions& positions, std::size_t start, std::size_t end)
{
    return RangeJson(positions.PositionOf(start), positions.PositionOf(end));
}

TextPosition PositionFrom(const nlohmann::json& position)
{
    const auto number = [&](const char* name) {
        if (!position.is_object())
            return 0;
        const auto found = position.find(name);
        return found != position.end() && found->is_number_integer() ? found->get<int>() : 0;
    };
    return {number("line"), number("character")};
}

std::string SentText(const nlohmann::json& value)
{
    // An indent of -1 keeps the output on one line; the default error handler would throw on a
    // byte that is not UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
