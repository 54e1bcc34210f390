/*
 * Checks how ReadInteger and ReadReal take the number at the start of a text and ignore what
 * follows it. A text that starts with no number gives zero. Out of range, the integer stops at the
 * nearest limit, while the real becomes infinite or zero.
 */
#include "NumberText.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(ReadInteger, LeadingDecimalInteger)
{
    // Reading ends at the first character that cannot continue the number: "0x10" stops at the x
    // and gives 0.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12},          {"12.9", 12},         {"-7x", -7},
        {"x7", 0},           {"", 0},              {"+5", 5},
        {"-", 0},            {" \t12", 12},        {"0x10", 0},
        {"2147483647", INT_MAX},                   {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},                   {"-2147483649", INT_MIN},
        {"99999999999999999999", INT_MAX},         {"-99999999999999999999", INT_MIN},
        {"000000000000000000000042", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadReal, LeadingDecimalNumber)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // An exponent counts only when digits follow it, so "1e+" gives 1.0. The words inf and nan
    // read as 0.0, although 1e999 overflows to infinity.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.3", 12.3},   {"-1.5e3", -1500.0}, {"+2.5", 2.5}, {"  3", 3.0},  {".5", 0.5},
        {"5.", 5.0},      {"1e", 1.0},         {"1e+", 1.0},  {"2E2x", 200}, {"1,5", 1.0},
        {".", 0.0},       {"-.", 0.0},         {"", 0.0},     {"x1", 0.0},   {"0x10", 0.0},
        {"inf", 0.0},     {"-infinity", 0.0},  {"nan", 0.0},  {"1e999", inf}, {"-1e999", -inf},
        {"1e-999", 0.0},  {"99999999999999999999", 1e20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadReal, StopsAtTheEndOfItsText)
{
    // The text is a view: characters after it are not part of the number.
    const std::string_view digits = std::string_view("12345").substr(0, 2);
    EXPECT_EQ(ReadReal(digits), 12.0);
    EXPECT_EQ(ReadInteger(digits), 12);
}

} // namespace
