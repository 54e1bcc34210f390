#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/scenery/ReadProblems.h"

// What the reader takes loosely in the word of an operand: the kind of problem
// and the value that the word reads as, as a problem gives it.
struct OperandProblem {
    ProblemKind kind;
    std::string value;
};

// The word read as a whole number: not a number, a fraction or exponent
// dropped, text after the number, or beyond the int range.
std::optional<OperandProblem> IntegerProblem(std::string_view word);
// The word read as a real number: not a number, text after the number, or
// beyond a double.
std::optional<OperandProblem> RealProblem(std::string_view word);
// The word read as a latitude or a longitude: not of the exact form, or
// minutes, seconds or a latitude out of their range.
std::optional<OperandProblem> AngleProblem(std::string_view word, bool latitude);

// The shortest text that reads back as the value.
std::string RealText(double value);
