#pragma once

#include <string>
#include <string_view>

#include "model/scenery/ReadProblems.h"

// The problems of a read told in English, as the command-line tool and the
// editors' tools tell them.

// The kind's message pattern, with %1 to %5 as ReadProblems.h has them.
std::string_view EnglishProblemPattern(ProblemKind kind);
const ProblemKindTexts& EnglishProblemPatterns();
const OperandNames& EnglishOperandNames();

// The problem's message, without its place.
std::string EnglishProblemMessage(const CReadProblem& problem);
