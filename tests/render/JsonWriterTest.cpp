/*
 * Checks the low-level JSON output: numbers streamed through Json and arrays written by
 * WriteJsonArray. Doubles are tested both for their exact text and for reading back to the same
 * bits, since a short text is of use only if no digit that matters is lost.
 */
#include "tools/render/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

std::string NumberText(double value)
{
    std::ostringstream out;
    out << Json(value);
    return out.str();
}

TEST(JsonWriter, WritesTheShortestTextOfEachDouble)
{
    // Whole values go without a decimal point, except -0.0, whose ".0" keeps a reader from taking
    // it for the integer 0. The sum 0.1 + 0.2 needs all 17 digits, because a shorter text would
    // read back as a neighbouring double.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "-0.0"},
        {100.0, "100"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.5e-7, "-2.5e-07"},
        {1e21, "1e+21"},
        {0.6225603987087102, "0.6225603987087102"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberText(value), text);
}

TEST(JsonWriter, WritesNonFiniteNumbersAsNull)
{
    EXPECT_EQ(NumberText(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(NumberText(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "null");
}

// Lets -0.0 and 0.0 count as different, which == would not.
std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

TEST(JsonWriter, ReadsBackToTheSameBits)
{
    // 9007199254740993 is 2^53 + 1, which no double can hold, so the literal itself already rounds
    // to an even neighbour. 12345678901234567890 is too large for a signed 64-bit integer.
    const double values[] = {
        -0.0,
        1.0 / 3.0,
        2.4390976299805556,
        -0.00872664626111111,
        6366197.722844561,
        9007199254740993.0,
        12345678901234567890.0,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        -std::numeric_limits<double>::max(),
    };
    for (const double value : values) {
        const std::string text = NumberText(value);
        double read = 0.0;
        // The result code need not be checked: a failed read leaves 0.0, whose bits match none of
        // the values, not even -0.0.
        std::from_chars(text.data(), text.data() + text.size(), read);
        EXPECT_EQ(Bits(read), Bits(value)) << text;
        // Qt's reader keeps a whole number as an integer, which has no negative zero.
        if (value == 0.0)
            continue;
        // The brackets are needed because a QJsonDocument holds an array or an object, not a bare
        // number.
        const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString("[" + text + "]"));
        ASSERT_TRUE(parsed.isArray()) << text;
        EXPECT_EQ(Bits(parsed.array().at(0).toDouble()), Bits(value)) << text;
    }
}

TEST(JsonWriter, WritesIntegers)
{
    for (const int value : {0, -1, 18, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        std::ostringstream out;
        out << Json(value);
        EXPECT_EQ(out.str(), std::to_string(value));
    }
}

TEST(JsonWriter, SeparatesArrayItems)
{
    // The separator goes between items only: none for 0 or 1 items, two for 3.
    for (const auto& [count, text] : {std::pair<int, const char*>{0, "[]"}, {1, "[0]"}, {3, "[0;1;2]"}}) {
        std::ostringstream out;
        WriteJsonArray(
            out, count, [&](std::size_t i) { out << Json(static_cast<int>(i)); }, ";");
        EXPECT_EQ(out.str(), text);
    }
}

} // namespace
