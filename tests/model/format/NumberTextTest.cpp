/*
 * Checks the conversions of a text's leading number to an int or a double. Tables fix the results
 * for chosen texts. Random texts from NumberTexts then compare each conversion with its general
 * form, and finally with the stretch of text that the grammar functions take for the number.
 */
#include "model/format/NumberText.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>

#include "tests/support/SeededSequence.h"

namespace {

TEST(ReadInteger, LeadingDecimalInteger)
{
    // Reading stops at the first character that does not fit, and a text without leading digits
    // gives 0. Values out of range stop at the nearest limit, so 2147483648 gives INT_MAX. Leading
    // zeros do not count as size.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12},
        {"12.9", 12},
        {"-7x", -7},
        {"x7", 0},
        {"", 0},
        {"+5", 5},
        {"-", 0},
        {" \t12", 12},
        {"0x10", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"000000000000000000000042", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadReal, LeadingDecimalNumber)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Too large an exponent gives infinity with the number's sign, too small a one 0. Hexadecimal
    // forms and the words for infinity and NaN are not read as such: "0x10" ends after its first
    // 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.3", 12.3},     {"-1.5e3", -1500.0},
        {"+2.5", 2.5},      {"  3", 3.0},
        {".5", 0.5},        {"5.", 5.0},
        {"1e", 1.0},        {"1e+", 1.0},
        {"2E2x", 200},      {"1,5", 1.0},
        {".", 0.0},         {"-.", 0.0},
        {"", 0.0},          {"x1", 0.0},
        {"0x10", 0.0},      {"inf", 0.0},
        {"-infinity", 0.0}, {"nan", 0.0},
        {"1e999", inf},     {"-1e999", -inf},
        {"1e-999", 0.0},    {"99999999999999999999", 1e20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadReal, StopsAtTheEndOfItsText)
{
    // The text is a view: characters after it are not part of the number.
    const std::string_view digits = std::string_view("12345").substr(0, 2);
    // The view covers "12" of a longer literal, so a conversion that ran on to the terminating
    // null would give 12345.
    EXPECT_EQ(ReadReal(digits), 12.0);
    EXPECT_EQ(ReadInteger(digits), 12);
}

// Random texts near the forms the short conversions take: signs, digits, a
// point, exponents and stray characters, of every length around their limits.
class NumberTexts {
public:
    explicit NumberTexts(std::uint64_t seed) : m_random(seed) {}

    // Joins up to five parts, so the text may be empty. About one part in three is a piece from
    // the list and the rest are runs of up to 18 digits, longer than the ten of INT_MAX. A point
    // follows a part about one time in four.
    std::string Next()
    {
        static const char* const pieces[] = {"-", "+", ".", "e", "E", "e-3", "x", " ", "\v", "0", "9", "1234", "00000"};
        std::string text;
        const unsigned parts = m_random.Below(6);
        for (unsigned i = 0; i < parts; ++i) {
            if (m_random.Below(3) == 0) {
                text += pieces[m_random.Below(std::size(pieces))];
            } else {
                for (unsigned digits = m_random.Below(19); digits > 0; --digits)
                    text += static_cast<char>('0' + m_random.Below(10));
            }
            if (m_random.Below(4) == 0)
                text += '.';
        }
        return text;
    }

private:
    SeededSequence m_random;
};

TEST(ReadInteger, TheShortFormIsTheGeneralOne)
{
    NumberTexts texts(7);
    for (int i = 0; i < 200000; ++i) {
        const std::string text = texts.Next();
        // Stops at the first difference and prints the text, which would otherwise be unknown as
        // it is made at random.
        ASSERT_EQ(ReadInteger(text), ReadIntegerInGeneral(text)) << '"' << text << '"';
    }
}

TEST(ReadReal, TheShortFormIsTheGeneralOneBitForBit)
{
    NumberTexts texts(11);
    for (int i = 0; i < 200000; ++i) {
        const std::string text = texts.Next();
        // The bit patterns are compared because 0.0 == -0.0 holds, and a text such as "-0" has to
        // give the same sign in both forms.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadReal(text)), std::bit_cast<std::uint64_t>(ReadRealInGeneral(text)))
            << '"' << text << '"';
    }
    // Fractions of every length the short form takes, whose quotients round.
    for (const char* text : {"0.1", "0.3", "-0.7", "123456789012345", "12345678901234.5", "1.23456789012345",
                             ".000000000000001", "999999999999999", "-0", "-0.000", "4503599627370497"}) {
        // The last text is 2^52 + 1 and has sixteen digits, one more than the longest of the
        // others.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadReal(text)), std::bit_cast<std::uint64_t>(ReadRealInGeneral(text)))
            << text;
    }
}

// The conversions read the number that the grammar finds and nothing after it,
// so that the checks, which go by the grammar, tell what the reader read.
TEST(NumberConversions, ReadWhatTheGrammarTakesForANumber)
{
    NumberTexts texts(13);
    for (int i = 0; i < 200000; ++i) {
        const std::string text = texts.Next();
        const char* const end = text.data() + text.size();
        // The call requires it, but the sign plays no part here; only the start of the number is
        // used.
        bool negative = false;
        const char* const number = number_grammar::SkipSpaceAndSign(text.data(), end, negative);
        const char* const decimalEnd = number_grammar::DecimalEnd(number, end);
        // DecimalEnd gives back its start when there is no number, and the value is then 0.
        if (decimalEnd == number) {
            ASSERT_EQ(ReadReal(text), 0.0) << '"' << text << '"';
        } else {
            // Where the library's conversion, which the general form uses, stops.
            double value = 0.0;
            // std::from_chars accepts neither white space nor a plus sign, so it starts where
            // SkipSpaceAndSign ended. A second minus, which it would accept, does not get here, as
            // DecimalEnd finds no number there.
            ASSERT_EQ(std::from_chars(number, end, value, std::chars_format::general).ptr, decimalEnd)
                << '"' << text << '"';
            // The text cut at the number's end keeps its white space and sign, and has to give the
            // same bits as the whole.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadReal(text)),
                      std::bit_cast<std::uint64_t>(ReadReal(std::string_view(text.data(), decimalEnd))))
                << '"' << text << '"';
        }
        // An integer ends with its first run of digits, so "12.5" has to read like "12".
        const char* const digitsEnd = number_grammar::SkipDigits(number, end);
        ASSERT_EQ(ReadInteger(text), ReadInteger(std::string_view(text.data(), digitsEnd))) << '"' << text << '"';
    }
}

} // namespace
