#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

#include "lsp/TextPositions.h"

// The protocol's positions and ranges in JSON.
nlohmann::json PositionJson(TextPosition position);
nlohmann::json RangeJson(TextPosition start, TextPosition end);
// The range of the bytes from start to end.
nlohmann::json RangeJson(const CTextPositions& positions, std::size_t start, std::size_t end);
// The position that the JSON names; line and character 0 where it names none.
TextPosition PositionFrom(const nlohmann::json& position);

// The JSON-RPC error codes the server answers with.
namespace json_rpc {
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;
inline constexpr int kRequestCancelled = -32800;
} // namespace json_rpc

// The JSON as it is sent: a byte that is not UTF-8 in a string, as a problem's
// word may hold, goes as the replacement character.
std::string SentText(const nlohmann::json& value);
