#pragma once

#include <optional>
#include <string>
#include <string_view>

// The local path that a file URI names, its %XX escapes decoded; nothing for
// another scheme, a host other than the local one, or a path with a NUL.
std::optional<std::string> PathOfFileUri(std::string_view uri);
