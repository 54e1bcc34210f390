#pragma once

#include <cstdint>

class CSceneryContents;
class CSceneryReader;

// A large file read in two parts at once, on two cores. The calling thread
// reads the file up to the split, the start of a RefPoint line near its middle,
// into the contents as one sequential read would; a worker reads the rest into
// contents of its own, counting lines from the split; the rest then follows the
// first part as if one read had gone on. The result is bit for bit
// that of one sequential read: the rest is taken only when the first part
// stopped exactly at the split, between two lines, in the state between blocks
// (a point or index block open there reads on past it) and with no 0x1A or
// read error before it, and the rest was read to its end, beginning with the
// object of its RefPoint line. Otherwise the rest is dropped, and the first
// part's read goes on from where it stopped.

// Below this size a second thread would cost more than it saves.
constexpr std::uint64_t kTwoPartFileSize = std::uint64_t{4} << 20;

// Where to split the file that the reader has just opened: the first RefPoint
// line from its middle on, within its third quarter, when the file has more
// than twoPartSize bytes; 0 for no split.
std::uint64_t FindSplit(const CSceneryReader& reader, std::uint64_t twoPartSize);

// Reads the file that the reader has just opened to its end, into the contents
// it reads into; in two parts when the split is not 0. Any byte may be the
// split: where one read would not be at a RefPoint line between blocks there,
// the rest is dropped as above. Progress
// reports stay on the calling thread, in bytes of the whole file counting both
// parts; while the calling thread waits for the rest, it reports as the rest
// advances. Where the reader collects problems, the looks at the whole
// drawing (CheckDrawings) follow, and the problems are put in line order.
// True when the rest read by the worker was taken, false when one sequential
// read did it all.
bool ReadToEndInTwoParts(CSceneryReader& reader, CSceneryContents& contents, std::uint64_t split);
