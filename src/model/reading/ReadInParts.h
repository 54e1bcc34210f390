#pragma once

#include <cstdint>
#include <span>
#include <system_error>
#include <vector>

#include "model/reading/ReadOptions.h"

class CSceneryContents;
class CSceneryReader;

// A large file read in parts at once, one a core. The file is split at the
// starts of RefPoint lines; the calling thread reads the first part into the
// contents as one sequential read would, and a worker reads each later part
// into contents of its own, counting lines from its split. Every part stops at
// the next split; a point or index block open there moves its stop on to the
// split after. The parts then follow one another as if one read had gone on,
// and the result is bit for bit that of one sequential read.
//
// The boundaries are checked one by one, in the file's order. A part is taken
// when the read before it stopped exactly at its split, between two lines, in
// the state between blocks and with no 0x1A or read error before it, and the
// part was read to its stop or the file's end, beginning with the object of its
// RefPoint line. A part that a block before it crossed is covered by the read
// before it and dropped; a part that fails its check otherwise is read again
// by the read before it, which goes on to the next split; a read that ends
// before a split (0x1A, read error) drops every part after it.

// Where to split the file that the reader has just opened, in increasing
// order: for as many parts as the options allow, the first RefPoint line from
// each part's even share on; none for a file of at most options.partedSize
// bytes.
std::vector<std::uint64_t> FindSplits(const CSceneryReader& reader, const ReadOptions& options);

// The parts the options give on this machine, before the file's size bounds them.
int PartsWanted(const ReadOptions& options);

// Reads the file that the reader has just opened to its end, into the contents
// it reads into, split at the bytes given in increasing order (none: at once).
// Any byte may be a split: where one read would not be at a RefPoint line
// between blocks there, the part is dropped or read again as above. Progress
// reports stay on the calling thread, in bytes of the whole file counting every
// part; while the calling thread waits for a part, it reports as the parts
// advance. Where the reader collects problems, the looks at the whole drawing
// (CheckDrawings) follow, and the problems are put in line order.
struct PartsRead {
    // How many of the parts the workers read were taken.
    int taken = 0;
    // Why the data ended early, in whichever part's read ended it; clear when
    // it ended with the file.
    std::error_code readError;
};
PartsRead ReadToEndInParts(CSceneryReader& reader, CSceneryContents& contents, std::span<const std::uint64_t> splits);
