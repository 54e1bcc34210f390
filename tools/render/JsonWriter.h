#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

// Pieces of JSON text, independent of any locale.

struct JsonDouble {
    double value;
};
struct JsonInt {
    int value;
};

// Makes a number print as JSON with <<. A double prints in the shortest form that
// reads back to the same double; JSON cannot hold an infinity or a NaN, so they
// print as null.
inline JsonDouble Json(double value)
{
    return {value};
}
inline JsonInt Json(int value)
{
    return {value};
}

std::ostream& operator<<(std::ostream& out, JsonDouble number);
std::ostream& operator<<(std::ostream& out, JsonInt number);

// Writes the text, which is UTF-8, as a JSON string.
void WriteJsonString(std::ostream& out, std::string_view text);

// Writes an array of count items; writeItem(i) writes item i.
template <typename WriteItem>
void WriteJsonArray(std::ostream& out, std::size_t count, WriteItem writeItem, const char* separator = ",")
{
    out << '[';
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out << separator;
        writeItem(i);
    }
    out << ']';
}
