/*
 * Checks the rules for where a number in a text begins and ends, apart from its value.
 * SkipSpaceAndSign finds the start, DecimalEnd the end of the unsigned number from there, and
 * IsDecimal and IsDigits judge a whole text.
 */
#include "model/format/NumberGrammar.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

using namespace number_grammar;

TEST(NumberGrammar, ADecimalNumberEndsWhereItsLastPartDoes)
{
    // An exponent counts only with a digit of its own, so "1e+" ends after the 1. A sign in front
    // is no part of the number, so "+1" gives 0.
    const struct {
        std::string_view text;
        std::size_t length; // of the number at the start of the text
    } cases[] = {
        {"12", 2},    {"12.5x", 4}, {".5", 2},  {"5.", 2},       {"5.e3", 4},   {".", 0},
        {"", 0},      {".e5", 0},   {"1e5", 3}, {"1e", 1},       {"1e+", 1},    {"1E-2x", 4},
        {"1e+-2", 1}, {"+1", 0},    {"e5", 0},  {"1.2.3", 3},    {" 1", 0},     {"007", 3},
        {"1d30m", 1}, {"0x10", 1},  {"inf", 0}, {"\xd9\xa3", 0}, {"12e3.5", 4}, {"9.99E+999", 9},
    };
    for (const auto& c : cases) {
        const char* const end = c.text.data() + c.text.size();
        EXPECT_EQ(DecimalEnd(c.text.data(), end) - c.text.data(), static_cast<std::ptrdiff_t>(c.length))
            << '"' << c.text << '"';
        // The length is also compared with 0, because the empty text would otherwise pass as a
        // number that fills it.
        EXPECT_EQ(IsDecimal(c.text), c.length != 0 && c.length == c.text.size()) << '"' << c.text << '"';
    }
}

TEST(NumberGrammar, WhiteSpaceAndOneSignComeBeforeANumber)
{
    const struct {
        std::string_view text;
        std::size_t start;
        bool negative;
    } cases[] = {
        {"5", 0, false},
        {"-5", 1, true},
        {"+5", 1, false},
        {"--5", 1, true},
        {"+-5", 1, false},
        {" \t\n\v\f\r-5", 7, true},
        {"", 0, false},
        {"- 5", 1, true},
        {"\x1c"
         "5",
         0, false},
        {"-", 1, true},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a call that leaves it unset fails.
        bool negative = !c.negative;
        const char* const start = SkipSpaceAndSign(c.text.data(), c.text.data() + c.text.size(), negative);
        EXPECT_EQ(start - c.text.data(), static_cast<std::ptrdiff_t>(c.start)) << '"' << c.text << '"';
        EXPECT_EQ(negative, c.negative) << '"' << c.text << '"';
    }
}

TEST(NumberGrammar, DigitsAreTheTenAsciiOnes)
{
    // The characters "/" and ":" stand directly before "0" and after "9" in ASCII and catch a
    // range that is one too wide.
    for (const std::string_view digits : {"0", "0123456789", "000"})
        EXPECT_TRUE(IsDigits(digits)) << digits;
    // A full-width and an Arabic-Indic digit are no digits.
    for (const std::string_view other : {"", "1 ", "-1", "1.0", "\xef\xbc\x91", "\xd9\xa3", "/", ":"})
        EXPECT_FALSE(IsDigits(other)) << other;
}

} // namespace
