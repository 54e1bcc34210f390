#pragma once

#include <QString>
#include <ostream>

#include "framework/core/VisibleText.h"

// Test failures and parameterised cases show texts as text, in the form the
// programs show outside text in, so that a hostile case cannot steer the
// terminal that runs the tests.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << VisibleText(text.toStdString()) << '"';
}
