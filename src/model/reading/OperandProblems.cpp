/*
 * Examines an operand's word against the strict grammar and tells how it falls short of it. Each
 * check finds where the number or angle ends; a word taken whole and in range gives no problem.
 * Otherwise the result holds the kind and the value from the same reading functions the inline and
 * general readers offer, so that the report agrees with them. The checks keep no state and can run
 * in any order.
 */
#include "model/reading/OperandProblems.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/format/AngleGrammar.h"
#include "model/format/NumberGrammar.h"
#include "model/format/NumberText.h"
#include "model/scenery/Geo.h"

using number_grammar::DecimalEnd;
using number_grammar::SkipDigits;
using number_grammar::SkipSpaceAndSign;

std::string RealText(double value)
{
    // The shortest form of a double takes at most 24 characters, as in "-1.7976931348623157e+308",
    // so the conversion cannot run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<OperandProblem> IntegerProblem(std::string_view word)
{
    const char* const end = word.data() + word.size();
    bool negative = false;
    const char* const digits = SkipSpaceAndSign(word.data(), end, negative);
    const char* const stop = SkipDigits(digits, end);
    const auto problem = [&](ProblemKind kind) { return OperandProblem{kind, std::to_string(ReadInteger(word))}; };
    if (stop == digits)
        return problem(ProblemKind::NotANumber);
    // "12.5" is a decimal number to its end, so its fraction is dropped and it reads as 12; "12x"
    // is not, so it has a tail.
    if (stop != end)
        return problem(DecimalEnd(digits, end) == end ? ProblemKind::FractionDropped : ProblemKind::NumberTail);
    if (stop - digits <= 9)
        return std::nullopt;
    // Leading zeros do not make a number large.
    const char* significant = digits;
    // The last digit stays even if it is a zero, so "0000000000" is compared as "0".
    while (significant + 1 < stop && *significant == '0')
        ++significant;
    // The negative range reaches one further. Texts of equal length without leading zeros compare
    // as their numbers do, so "2147483648" is out of range while "-2147483648" passes.
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    const std::string_view magnitude(significant, static_cast<std::size_t>(stop - significant));
    if (magnitude.size() > limit.size() || (magnitude.size() == limit.size() && magnitude > limit))
        return problem(ProblemKind::OutOfRange);
    return std::nullopt;
}

std::optional<OperandProblem> RealProblem(std::string_view word)
{
    const char* const end = word.data() + word.size();
    bool negative = false;
    const char* const number = SkipSpaceAndSign(word.data(), end, negative);
    const char* const stop = DecimalEnd(number, end);
    const auto problem = [&](ProblemKind kind) { return OperandProblem{kind, RealText(ReadReal(word))}; };
    if (stop == number)
        return problem(ProblemKind::NotANumber);
    if (stop != end)
        return problem(ProblemKind::NumberTail);
    // Only an exponent or some 300 digits take a number beyond a double.
    if (word.size() > 16 || word.find_first_of("eE") != std::string_view::npos) {
        // Only an overflow is a problem; "1e-400" reads as zero and passes.
        if (std::isinf(ReadReal(word)))
            return problem(ProblemKind::OutOfRange);
    }
    return std::nullopt;
}

namespace {

// The value of a run of digits, as far as a comparison with small numbers
// needs it: runs longer than nine digits count as 1e9.
long long DigitsValue(std::string_view digits)
{
    if (digits.size() > 9)
        return 1'000'000'000;
    long long value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

std::optional<OperandProblem> AngleProblem(std::string_view word, bool latitude)
{
    const std::optional<AngleWord> angle = ExactAngle(word, latitude);
    const auto read = [&] { return CarriedDms(DmsToRadians(word), latitude); };
    if (!angle)
        return OperandProblem{ProblemKind::BadAngle, read()};
    const long long degrees = DigitsValue(*angle->degrees);
    const long long minutes = DigitsValue(*angle->minutes);
    // The exact form's seconds are digits with an optional point and fraction.
    const std::string_view secondsText = *angle->seconds;
    const char* const end = secondsText.data() + secondsText.size();
    const char* const point = SkipDigits(secondsText.data(), end);
    const long long seconds = DigitsValue(std::string_view(secondsText.data(), point));
    const bool fraction = point != end && std::any_of(point + 1, end, [](char c) { return c != '0'; });
    // Exactly 90 degrees is still a latitude, so any non-zero digit in the fraction counts:
    // seconds of "0.000" pass, "0.001" do not. A longitude has no limit on its degrees here.
    const bool beyondTheRightAngle = degrees > 90 || (degrees == 90 && (minutes > 0 || seconds > 0 || fraction));
    if (minutes >= 60 || seconds >= 60 || (latitude && beyondTheRightAngle))
        return OperandProblem{ProblemKind::AngleOutOfRange, read()};
    return std::nullopt;
}
