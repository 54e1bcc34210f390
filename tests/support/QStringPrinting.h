#pragma once

#include <QString>
#include <ostream>

// Test failures and parameterised cases show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
