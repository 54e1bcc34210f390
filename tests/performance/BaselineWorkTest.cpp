// The read benchmark's baseline does the whole work it claims: it converts every
// number of a file, those cut by the end of a block too.
#include <array>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/support/CaseName.h"
#include "tests/support/FreadStrtodLoop.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/SeededSequence.h"

namespace {

// A text of tokens between runs of white space, written together with the
// count and the sum of the numbers it holds: what the loop must find, known
// without reading the text back.
class TokenText {
public:
    explicit TokenText(std::uint64_t seed) : m_random(seed) {}

    void Write(std::size_t bytes)
    {
        while (m_text.size() < bytes) {
            Token();
            Blanks();
        }
    }

    const std::string& Text() const { return m_text; }
    const TokenNumbers& Numbers() const { return m_numbers; }

private:
    void Token()
    {
        // Words that are no number, as scenery files hold them: none begins
        // with "inf" or "nan", which strtod reads as numbers.
        static constexpr std::array<std::string_view, 10> kWords = {
            "DrawTo", "RefPoint", "N35d40m12.3s", "/", ";", "---", "-", ".", "e5", "x1"};
        const int kind = Below(100);
        if (kind < 15) {
            m_text += kWords[static_cast<std::size_t>(Below(static_cast<int>(kWords.size())))];
        } else if (kind < 35) {
            Number(Below(2000001) - 1000000, std::chars_format::general);
        } else if (kind < 55) {
            Number((Below(2000001) - 1000000) / 100.0, std::chars_format::fixed);
        } else if (kind < 65) {
            Number(m_random.Fraction() * 0x1p13, std::chars_format::scientific);
        } else if (kind < 75) {
            // Only the number a token begins with is converted.
            Number(Below(10), std::chars_format::general);
            m_text += "DPoly";
        } else if (kind < 76) {
            // Long tokens, so that some run over the end of a block.
            m_text += std::string(static_cast<std::size_t>(Below(3000)), '0');
            Number(Below(100), std::chars_format::general);
        } else {
            Number(Below(100), std::chars_format::general);
        }
    }

    int Below(int bound) { return static_cast<int>(m_random.Below(static_cast<unsigned>(bound))); }

    // Written so that it reads back as exactly the value.
    void Number(double value, std::chars_format format)
    {
        char digits[64];
        const auto written = std::to_chars(digits, digits + sizeof digits, value, format);
        m_text.append(digits, written.ptr);
        m_numbers.sum += value;
        ++m_numbers.count;
    }

    void Blanks()
    {
        static constexpr std::array<std::string_view, 8> kBlanks = {" ", " ", "  ", "\n", "\t", "\r\n", "\r", "\v\f"};
        for (int run = 1 + Below(2); run > 0; --run)
            m_text += kBlanks[static_cast<std::size_t>(Below(static_cast<int>(kBlanks.size())))];
    }

    SeededSequence m_random;
    std::string m_text;
    TokenNumbers m_numbers;
};

// The bare loop with from_chars gives the same numbers as the one with strtod:
// both round correctly.
TEST(FreadStrtodLoop, ConvertsEveryNumberOfGeneratedFilesAsTheFromCharsLoopDoes)
{
    for (const std::uint64_t seed : {1, 2, 3}) {
        TokenText text(seed);
        text.Write(3'000'000);
        const ScratchFile file(text.Text());
        for (const auto loop : {FreadStrtodLoop, FreadFromCharsLoop}) {
            const TokenNumbers numbers = loop(file.Path().c_str());
            EXPECT_EQ(numbers.count, text.Numbers().count) << "seed " << seed;
            // The same numbers added in the same order give the same bits.
            EXPECT_EQ(numbers.sum, text.Numbers().sum) << "seed " << seed;
        }
    }
}

struct SmallFile {
    const char* name;
    std::string text;
    std::int64_t count;
    double sum;
};

void PrintTo(const SmallFile& file, std::ostream* out)
{
    *out << file.name;
}

class FreadStrtodLoopSmallFiles : public testing::TestWithParam<SmallFile> {};

TEST_P(FreadStrtodLoopSmallFiles, ConvertsTheNumbersItHolds)
{
    const ScratchFile file(GetParam().text);
    const TokenNumbers numbers = FreadStrtodLoop(file.Path().c_str());
    EXPECT_EQ(numbers.count, GetParam().count);
    EXPECT_EQ(numbers.sum, GetParam().sum);
}

// A block is 65,536 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreadStrtodLoopSmallFiles,
    testing::Values(SmallFile{"empty", "", 0, 0.0}, SmallFile{"no final line feed", "1 2\n3", 3, 6.0},
                    SmallFile{"only words", "DrawTo N35d0m0s /\n", 0, 0.0},
                    SmallFile{"a number across the end of a block", std::string(65534, ' ') + "1234 5", 2, 1239.0},
                    SmallFile{"a number ending with the block", std::string(65532, ' ') + "1234 5", 2, 1239.0},
                    SmallFile{"a number after a block of blanks", std::string(65536, ' ') + "42", 1, 42.0},
                    SmallFile{"a token longer than a block, in pieces", std::string(140000, '0') + "7 1", 4, 8.0},
                    SmallFile{"a NUL inside a word", std::string("ab\0cd 5", 7), 1, 5.0}),
    CaseName());

TEST(FreadStrtodLoop, FindsNothingInAFileThatCannotBeOpened)
{
    const ScratchFile folder("");
    const TokenNumbers numbers = FreadStrtodLoop((folder.Folder() / "missing.txt").c_str());
    EXPECT_EQ(numbers.count, 0);
}

} // namespace
