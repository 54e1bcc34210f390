#pragma once

#include <cstdint>

// What the plain token loop made of a file: the numbers it converted, counted
// and summed in the order they stand in the file.
struct TokenNumbers {
    std::int64_t count = 0;
    double sum = 0.0;
};

// The plain way to read a numeric text format, the baseline the reader is
// measured against: the file is read in blocks with fread and split into tokens
// at white space (space, tab, line feed, vertical tab, form feed, carriage
// return); each token is given to strtod, and the number it begins with, if
// any, is converted and added up. A token cut by the end of a block is carried
// over whole to the next one. Nothing is kept but the count and the sum, so
// nothing can be left out unnoticed. A file that cannot be opened gives none.
TokenNumbers FreadStrtodLoop(const char* path);

// The same loop with std::from_chars in place of strtod: the bare work of
// splitting a file into tokens and converting its numbers on one core, with
// nothing of the C library's locale and no copy of the text.
TokenNumbers FreadFromCharsLoop(const char* path);
