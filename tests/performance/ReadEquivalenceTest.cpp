// The reader against a plain one over generated files and their mutations, read
// at once and in two parts: the same objects, the same line numbers, every
// double the same bit for bit.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "tests/support/PlainReader.h"
#include "tests/support/ReadingDifference.h"
#include "tests/support/SceneryGenerator.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/SeededSequence.h"
#include "tests/support/SplitReading.h"

namespace {

// The bits of an extent, or none where the file has no line for it.
std::optional<std::uint64_t> Bits(const std::optional<double>& value)
{
    if (!value)
        return std::nullopt;
    return std::bit_cast<std::uint64_t>(*value);
}

void ExpectSameAsPlain(const CSceneryContents& contents, const PlainDocument& plain)
{
    ASSERT_EQ(contents.GetLinesRead(), plain.linesRead);
    ASSERT_EQ(Bits(contents.GetMaxNorth()), Bits(plain.maxNorth));
    ASSERT_EQ(Bits(contents.GetMinNorth()), Bits(plain.minNorth));
    ASSERT_EQ(Bits(contents.GetMaxEast()), Bits(plain.maxEast));
    ASSERT_EQ(Bits(contents.GetMinEast()), Bits(plain.minEast));
    ASSERT_EQ(contents.GetObjects().size(), plain.objects.size());
    for (std::size_t n = 0; n < plain.objects.size(); ++n)
        ASSERT_EQ(DifferenceBetween(*contents.GetObjects()[n], *plain.objects[n]), "") << "object " << n;
}

// Read at once, in as many parts as the document splits it into for every
// count of parts from one to the machine's, and in parts split at bytes spread
// over it, the file gives the plain reader's document. Counts the later parts
// taken.
void ExpectSameReading(const std::string& bytes, const std::string& what, int* partsTaken = nullptr)
{
    SCOPED_TRACE(what);
    const ScratchFile file(bytes);
    const std::optional<PlainDocument> read = PlainRead(file.Path());
    ASSERT_TRUE(read.has_value());
    {
        CDaltrixDoc doc({.partedSize = UINT64_MAX});
        ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
        ExpectSameAsPlain(doc.GetContents(), *read);
    }
    const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 2);
    for (int parts = 1; parts <= cores; ++parts) {
        SCOPED_TRACE(std::to_string(parts) + " parts");
        CDaltrixDoc doc({.partedSize = 0, .parts = parts, .minPartSize = 1});
        ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
        ExpectSameAsPlain(doc.GetContents(), *read);
    }
    for (const std::vector<std::uint64_t>& splits : SplitsToTry(bytes, 4)) {
        SCOPED_TRACE("split at " + testing::PrintToString(splits));
        CSceneryContents contents;
        const int taken = ReadSplitAt(file.Path(), splits, contents);
        ExpectSameAsPlain(contents, *read);
        if (partsTaken)
            *partsTaken += taken;
    }
}

std::string Generated(std::uint64_t bytes, std::uint64_t seed)
{
    const ScratchFile file("");
    std::FILE* out = std::fopen(file.Path().c_str(), "wb");
    EXPECT_NE(out, nullptr);
    GenerateScenery(out, bytes, seed);
    std::fclose(out);
    std::string text;
    std::FILE* in = std::fopen(file.Path().c_str(), "rb");
    char block[65536];
    while (const std::size_t count = std::fread(block, 1, sizeof block, in))
        text.append(block, count);
    std::fclose(in);
    return text;
}

TEST(ReadEquivalence, GeneratedFiles)
{
    int splitsTaken = 0;
    for (const std::uint64_t seed : {1u, 2u, 3u})
        ExpectSameReading(Generated(2'000'000, seed), "seed " + std::to_string(seed), &splitsTaken);
    // Every split at a RefPoint line between objects takes the part after it.
    EXPECT_GE(splitsTaken, 9);
}

TEST(ReadEquivalence, GeneratedFilesWithOtherLineEndsAndSeparators)
{
    const std::string text = Generated(1'000'000, 4);
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ExpectSameReading(crlf, "CR LF");
    std::string tabs = text;
    for (char& c : tabs)
        c = c == ' ' ? '\t' : c;
    ExpectSameReading(tabs, "tabs");
    std::string doubled;
    for (const char c : text)
        doubled += c == ' ' ? std::string("  ") : std::string(1, c);
    ExpectSameReading(doubled, "two spaces");
    ExpectSameReading(text.substr(0, text.size() - 1), "no last line feed");
}

TEST(ReadEquivalence, MutatedFiles)
{
    // Bytes of a generated file replaced where they are hardest on a reader
    // that takes short cuts: signs, digits, separators, line ends, NULs, a
    // carriage return, Ctrl-Z, letters and long lines.
    const std::string text = Generated(300'000, 5);
    const char replacements[] = {'-', '+', '0', '9', ' ', '\t', '\n', '\0', '\r', 'x', '.', 'e', '/', '\x1a'};
    SeededSequence random(6);
    for (int round = 0; round < 60; ++round) {
        std::string bytes = text;
        const unsigned changes = 1 + random.Below(200);
        for (unsigned i = 0; i < changes; ++i) {
            const std::size_t at = random.Below(static_cast<unsigned>(bytes.size()));
            const unsigned kind = random.Below(round % 4 == 0 ? 14 : 13); // Ctrl-Z ends the data: seldom
            if (kind == 12 && random.Below(4) == 0)
                bytes = bytes.substr(0, at) + std::string(200 + random.Below(900), '1')
                    + bytes.substr(at); // a long line
            else
                bytes[at] = replacements[kind];
        }
        ExpectSameReading(bytes, "round " + std::to_string(round));
        if (HasFatalFailure())
            return;
    }
}

TEST(ReadEquivalence, FilesSplitWhereOneReadIsInsideABlockAfterAControlZOrInALongLine)
{
    // What is put before the first RefPoint line from the middle on keeps it
    // the line where the document splits the file.
    const std::string text = Generated(400'000, 9);
    const std::size_t split = text.find("\nRefPoint", text.size() / 2) + 1;
    const std::string before = text.substr(0, split);
    const std::string after = text.substr(split);
    ExpectSameReading(before + "Points 0\n1 0 1\n" + after, "point block");
    ExpectSameReading(before + "3DPoly\n0 1\n" + after, "index block");
    ExpectSameReading(before.substr(0, split / 2) + "\x1a" + before.substr(split / 2) + after, "Ctrl-Z");
    ExpectSameReading(before.substr(0, split - 1) + std::string(3000, '7') + "\n" + after, "long line before");
    const std::size_t middle = text.size() / 2 - 1500;
    ExpectSameReading(text.substr(0, middle) + std::string(3000, '7') + text.substr(middle), "long line across");
}

TEST(ReadEquivalence, ObjectsLargerThanTheFirstBlocks)
{
    // The first object's path outgrows the block it began in, the second's
    // begins after it and outgrows the rest of the block, with points too.
    SeededSequence random(8);
    std::string text;
    for (int object = 0; object < 2; ++object) {
        text += "RefPoint N35d40m0s E139d45m0s 0 1.0\nVecPoints 0\n";
        for (int i = 0; i < 120'000; ++i)
            text += std::to_string(random.Below(2000)) + ".5 0 -" + std::to_string(random.Below(2000)) + "\n";
        text += "/\n";
        for (int i = 0; i < 150'000; ++i)
            text += "DrawTo " + std::to_string(random.Below(20000)) + " 0 -" + std::to_string(random.Below(20000))
                + "\n";
    }
    ExpectSameReading(text, "large objects");
}

TEST(ReadEquivalence, LinesAtTheEdgeOfThePlainForm)
{
    const std::string lines = "RefPoint N35d40m0s E139d45m0s 0 1.0\n"
                              "DrawTo 1 2 3\n"
                              "DrawTo 123456789 -123456789 1\n"
                              "DrawTo 1234567890 2 3\n"
                              "DrawTo -2147483648 2147483647 3\n"
                              "DrawTo 1 2 3 \n"
                              "DrawTo  1 2 3\n"
                              " DrawTo 1 2 3\n"
                              "DrawTo 1 2\n"
                              "DrawTo 1 2 3 4 5 6 7\n"
                              "DrawTo -0 -00 000\n"
                              "DrawTo - 2 3\n"
                              "DrawTo +1 2 3\n"
                              "DrawTo 1.9 2 3\n"
                              "DrawTo 1x 2 3\n"
                              "DrawTo 1\x0b 2 3\n"
                              "DrawToX 1 2 3\n"
                              "LineTo 4 5 6\n"
                              "MoveTo 7 8 9\n"
                              "Building 0 0 0 0 21 -15\n"
                              "Building 0 0 0 0 21\n"
                              "DotLine 1 2 3 4 5 6\n"
                              "DotLine 1 2 3 4 5\n"
                              "Points 0\n0 0 0\n1 1 1\n2 2 2\n/\n"
                              "MoveToPt 1 9\n"
                              "DrawToPt 2\n"
                              "DrawToPt\n"
                              "RotatedCall 0 0 30\n"
                              "DrawTo 10 0 10\n"
                              "DrawTo 1 2 3";
    ExpectSameReading(lines, "edge lines");
    std::string withNul = lines;
    withNul[lines.find("DrawTo 1 2 3\n") + 7] = '\0';
    ExpectSameReading(withNul, "NUL");
}

} // namespace
