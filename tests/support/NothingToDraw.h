#pragma once

#include <string>
#include <vector>

#include "tests/support/SeededSequence.h"

// Files that read whole without a single object: what a user may open by
// mistake or before writing anything.
struct NothingToDraw {
    const char* name;
    std::string bytes;
};

inline std::vector<NothingToDraw> NothingToDrawFiles()
{
    std::string binary;
    SeededSequence bytes(13);
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(bytes.Below(256));
    return {
        {"empty", ""},
        {"binary", binary},
        {"comments", "; a harbour, to be drawn\n# RefPoint comes later\n\n// MoveTo 1 0 1\n"},
    };
}
