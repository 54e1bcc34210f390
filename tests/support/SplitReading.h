#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CSceneryContents;

// Reads the file into the empty contents in two parts, split at the byte (0: at
// once); true when the part after the split, read on a thread of its own, was
// taken, false when one read did it all or the file does not open.
bool ReadSplitAt(const std::string& path, std::uint64_t split, CSceneryContents& contents);

// Splits spread over the bytes, each of the parts-th parts giving three: an
// arbitrary byte, the next line start and the next RefPoint line's start.
std::vector<std::uint64_t> SplitsToTry(std::string_view bytes, int parts);
