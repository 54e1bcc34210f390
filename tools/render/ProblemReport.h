#pragma once

#include <QString>
#include <ostream>

#include "model/format/TextColumns.h"

class CReadProblems;
struct CReadProblem;

// The problems of a read as the tool tells them, in English.

// The problem as a compiler's warning that editors read:
// "FILE:LINE:COLUMN: warning: MESSAGE [KIND]", the column in the unit, without
// ":COLUMN" where the problem has none.
QString WarningLine(const QString& file, const CReadProblem& problem, ColumnUnit unit);

// The line on the error stream that sums up a file's problems.
QString ProblemSummary(const QString& file, const CReadProblems& problems);

// The problems as a JSON array of {line, column, byteColumn, characterColumn,
// kind, message}: the column a display column; 0 where none fits.
void WriteJsonProblems(std::ostream& out, const CReadProblems& problems);
