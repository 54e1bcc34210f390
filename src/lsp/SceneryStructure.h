#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The blocks of a scenery text as an editor shows them: each RefPoint block
// with its point and index blocks, each point line with the number it has, and
// each point number a command or an index list names, with the point block in
// force there. Lines are read as the reader reads them, a line feed ending one.
// All places are byte offsets into the text.
struct ByteSpan {
    std::size_t start = 0;
    std::size_t end = 0;
    bool Holds(std::size_t offset) const { return start <= offset && offset <= end; }
};

struct PointLine {
    ByteSpan line;
    long long number = 0;
};

struct InnerBlock {
    bool points = false; // else an index block
    ByteSpan span; // from its command line to its last line's end
    ByteSpan commandLine;
};

struct PointBlock {
    ByteSpan span;
    std::vector<PointLine> points;
};

struct PointNumber {
    ByteSpan word;
    long long number = 0;
    // The point block in force there (an index into PointBlocks); -1 for none.
    int block = -1;
};

struct RefPointBlock {
    ByteSpan span;
    ByteSpan refPointLine;
    std::vector<InnerBlock> inner;
};

struct SceneryStructure {
    std::vector<RefPointBlock> blocks;
    std::vector<PointBlock> pointBlocks;
    std::vector<PointNumber> numbers;
};

SceneryStructure StructureOf(std::string_view text);
