#pragma once

#include <cstdint>

#include "model/reading/TwoPartRead.h"

// How the document reads its files. The defaults are the program's; a
// measurement of the reading itself may choose otherwise.
struct ReadOptions {
    // Whether a read collects what it took loosely or dropped (ReadProblems.h).
    bool collectProblems = true;
    // Files of more than this many bytes are read in two parts at once (TwoPartRead.h).
    std::uint64_t twoPartSize = kTwoPartFileSize;
};
