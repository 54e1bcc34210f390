#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CSceneryContents;

// Reads the file into the empty contents in parts, split at the bytes given in
// increasing order (none: at once); how many parts after the first, each read
// on a thread of its own, were taken, 0 too when the file does not open.
int ReadSplitAt(const std::string& path, const std::vector<std::uint64_t>& splits, CSceneryContents& contents);

// Splits spread over the bytes, each of the parts-th parts giving three: an
// arbitrary byte, the next line start and the next RefPoint line's start;
// each alone, then all of them at once.
std::vector<std::vector<std::uint64_t>> SplitsToTry(std::string_view bytes, int parts);
