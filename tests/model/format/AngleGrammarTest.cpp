#include "model/format/AngleGrammar.h"

#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/SeededSequence.h"

namespace {

// The cut parts as one text: each part in brackets, "-" for a missing one.
std::string Parts(const AngleWord& angle)
{
    std::string text(1, angle.hemisphere == '\0' ? '-' : angle.hemisphere);
    for (const std::optional<std::string_view>& part : {angle.degrees, angle.minutes, angle.seconds})
        text += part ? '[' + std::string(*part) + ']' : std::string("-");
    return text + '|' + std::string(angle.rest);
}

TEST(AngleGrammar, CutsAWordAtItsUnitLetters)
{
    const struct {
        std::string_view word;
        std::string_view parts;
    } cases[] = {
        {"N35d40m12.3s", "N[35][40][12.3]|"},
        {"N35d40m", "N[35][40]-|"},
        {"N35d", "N[35]--|"},
        {"N35", "N---|35"},
        {"", "----|"},
        {"N", "N---|"},
        // The hemisphere letter is the first character, whatever it is, and is
        // never taken for a unit letter.
        {"d5d", "d[5]--|"},
        {"35d40m12.3s", "3[5][40][12.3]|"},
        // Each part runs to the first of its letters.
        {"N35d40m12.3ss", "N[35][40][12.3]|s"},
        {"N3x5d4.5m1e2sX", "N[3x5][4.5][1e2]|X"},
        {"Nmd", "N[m]--|"},
        {"N35d40", "N[35]--|40"},
        {"N35d40m12", "N[35][40]-|12"},
        {"Nd", "N[]--|"},
        {"N35dms", "N[35][][]|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parts(CutAngle(c.word)), c.parts) << '"' << c.word << '"';
}

TEST(AngleGrammar, TheExactFormHasEveryPartInDigits)
{
    const struct {
        std::string_view word;
        bool latitude;
        bool exact;
    } cases[] = {
        {"N35d40m12.3s", true, true},
        {"S0d0m0s", true, true},
        {"E139d45m0s", false, true},
        {"W180d0m0.000s", false, true},
        {"N035d040m012.30s", true, true},
        // A point alone reads as 0 seconds.
        {"N35d40m.s", true, true},
        {"N35d40m12.s", true, true},
        {"N35d40m.5s", true, true},
        {"E139d45m0s", true, false},
        {"N35d40m12.3s", false, false},
        {"n35d40m12.3s", true, false},
        {"N35d40m", true, false},
        {"N35d", true, false},
        {"N35d40m12.3sX", true, false},
        {"N35d40m1e2s", true, false},
        {"N35d40m12.3.4s", true, false},
        {"N+35d40m0s", true, false},
        {"N35.5d40m0s", true, false},
        {"N35d4.5m0s", true, false},
        {"Nd40m0s", true, false},
        {"N35dm0s", true, false},
        {"N35d40ms", true, false},
        {"N35d40m 1s", true, false},
        {"N\xef\xbc\x93"
         "5d40m0s",
         true, false},
        {"", true, false},
    };
    for (const auto& c : cases) {
        const std::optional<AngleWord> exact = ExactAngle(c.word, c.latitude);
        EXPECT_EQ(exact.has_value(), c.exact) << '"' << c.word << '"';
        if (exact) {
            EXPECT_EQ(Parts(*exact), Parts(CutAngle(c.word))) << '"' << c.word << '"';
        }
    }
}

// A word of the exact form has the parts that the reader's cut finds in it, so
// that the checks of its parts tell what the reader reads.
TEST(AngleGrammar, TheExactFormIsCutAsTheReaderCutsIt)
{
    SeededSequence random(29);
    int exact = 0;
    for (int i = 0; i < 100000; ++i) {
        // Angle words with a piece changed, left out or put in here and there.
        static constexpr std::string_view kPieces[] = {"d", "m", "s", ".", "0", "59", "x", "e", ""};
        std::string word(1, "NSEWx"[random.Below(5)]);
        for (const char unit : {'d', 'm', 's'}) {
            for (unsigned digits = random.Below(3); digits > 0; --digits)
                word += static_cast<char>('0' + random.Below(10));
            if (random.Below(5) == 0)
                word += kPieces[random.Below(std::size(kPieces))];
            word += unit;
        }
        if (random.Below(5) == 0)
            word += kPieces[random.Below(std::size(kPieces))];
        const bool latitude = random.Below(2) == 0;
        const std::optional<AngleWord> angle = ExactAngle(word, latitude);
        if (!angle)
            continue;
        ++exact;
        ASSERT_EQ(Parts(*angle), Parts(CutAngle(word))) << '"' << word << '"';
        ASSERT_TRUE(IsHemisphere(angle->hemisphere, latitude)) << '"' << word << '"';
    }
    EXPECT_GT(exact, 100);
}

} // namespace
