#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>

// Writes a scenery file of about the given size that looks like a real one: an
// extent, then RefPoint blocks of towns (rotated buildings), areas (point and
// index blocks), roads and coastlines (MoveTo/DrawTo polylines) and fences
// (DotLine runs), with comments and empty lines between them. The same seed and
// size always give the same bytes.
void GenerateScenery(std::FILE* out, std::uint64_t bytes, std::uint64_t seed);
void GenerateScenery(std::ostream& out, std::uint64_t bytes, std::uint64_t seed);
