#pragma once

#include <ostream>

// Numbers as JSON text, independent of any locale.

// The shortest form that reads back to the same double. JSON cannot hold an
// infinity or a NaN: they are written as null.
void WriteJsonNumber(std::ostream& out, double value);
void WriteJsonNumber(std::ostream& out, int value);
