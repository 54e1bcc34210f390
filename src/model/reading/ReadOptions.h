#pragma once

#include <cstdint>

// How the document reads its files. The defaults are the program's; a
// measurement of the reading itself may choose otherwise.
struct ReadOptions {
    // Whether a read collects what it took loosely or dropped (ReadProblems.h).
    bool collectProblems = true;
    // Files of more than this many bytes are read in parts at once
    // (ReadInParts.h); below it another thread costs more than it saves.
    std::uint64_t partedSize = std::uint64_t{4} << 20;
    // How many parts at most: 0 for one a core, less the one that the window,
    // the display and the user's editor go on with, and never fewer than two.
    int parts = 0;
    // No part is smaller than this, so that a thread's start and its part's
    // fresh tables stay small beside its reading.
    std::uint64_t minPartSize = std::uint64_t{1} << 20;
};
