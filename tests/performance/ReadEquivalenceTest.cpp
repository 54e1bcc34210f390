// The reader against a plain one over generated files and their mutations: the
// same objects, the same line numbers, every double the same bit for bit.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DaltrixDoc.h"
#include "PlainReader.h"
#include "SceneryGenerator.h"
#include "ScratchFile.h"
#include "SeededSequence.h"

namespace {

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

void ExpectSameObject(const CSceneryObject& fast, const CSceneryObject& plain, std::size_t n)
{
    ASSERT_EQ(fast.GetLineNumber(), plain.GetLineNumber()) << "object " << n;
    ASSERT_EQ(Bits(fast.m_refLat), Bits(plain.m_refLat)) << "object " << n;
    ASSERT_EQ(Bits(fast.m_refLon), Bits(plain.m_refLon)) << "object " << n;
    ASSERT_EQ(Bits(fast.m_scale), Bits(plain.m_scale)) << "object " << n;
    ASSERT_EQ(Bits(fast.m_rotation), Bits(plain.m_rotation)) << "object " << n;
    ASSERT_EQ(fast.m_pointBase, plain.m_pointBase) << "object " << n;
    ASSERT_EQ(fast.m_pointCount, plain.m_pointCount) << "object " << n;
    ASSERT_EQ(fast.m_points.size(), plain.m_points.size()) << "object " << n;
    for (int i = 0; i < fast.m_pointCount; ++i) {
        const LocalPoint& a = std::as_const(fast.m_points)[static_cast<std::size_t>(i)];
        const LocalPoint& b = std::as_const(plain.m_points)[static_cast<std::size_t>(i)];
        ASSERT_EQ(Bits(a.east), Bits(b.east)) << "object " << n << " point " << i;
        ASSERT_EQ(Bits(a.north), Bits(b.north)) << "object " << n << " point " << i;
        ASSERT_EQ(Bits(a.alt), Bits(b.alt)) << "object " << n << " point " << i;
    }
    ASSERT_EQ(fast.m_vertexCount, plain.m_vertexCount) << "object " << n;
    ASSERT_EQ(fast.m_path.size(), plain.m_path.size()) << "object " << n;
    for (int i = 0; i < fast.m_vertexCount; ++i) {
        const PathVertex& a = std::as_const(fast.m_path)[static_cast<std::size_t>(i)];
        const PathVertex& b = std::as_const(plain.m_path)[static_cast<std::size_t>(i)];
        ASSERT_EQ(Bits(a.lat), Bits(b.lat)) << "object " << n << " vertex " << i;
        ASSERT_EQ(Bits(a.lon), Bits(b.lon)) << "object " << n << " vertex " << i;
        ASSERT_EQ(Bits(a.alt), Bits(b.alt)) << "object " << n << " vertex " << i;
        ASSERT_EQ(a.penDown, b.penDown) << "object " << n << " vertex " << i;
    }
    const GeoBounds& a = fast.GetBounds();
    const GeoBounds& b = plain.GetBounds();
    ASSERT_EQ(Bits(a.south), Bits(b.south)) << "object " << n;
    ASSERT_EQ(Bits(a.north), Bits(b.north)) << "object " << n;
    ASSERT_EQ(Bits(a.west), Bits(b.west)) << "object " << n;
    ASSERT_EQ(Bits(a.east), Bits(b.east)) << "object " << n;
}

void ExpectSameReading(const std::string& bytes, const std::string& what)
{
    SCOPED_TRACE(what);
    const ScratchFile file(bytes);
    CDaltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    const std::optional<PlainDocument> read = PlainRead(file.Path());
    ASSERT_TRUE(read.has_value());
    const PlainDocument& plain = *read;
    ASSERT_EQ(doc.m_linesRead, plain.linesRead);
    ASSERT_EQ(Bits(doc.m_maxNorth), Bits(plain.maxNorth));
    ASSERT_EQ(Bits(doc.m_minNorth), Bits(plain.minNorth));
    ASSERT_EQ(Bits(doc.m_maxEast), Bits(plain.maxEast));
    ASSERT_EQ(Bits(doc.m_minEast), Bits(plain.minEast));
    ASSERT_EQ(doc.m_objects.size(), plain.objects.size());
    for (std::size_t n = 0; n < plain.objects.size(); ++n) {
        ExpectSameObject(*doc.m_objects[n], *plain.objects[n], n);
        if (testing::Test::HasFatalFailure())
            return;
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
    for (const std::uint64_t seed : {1u, 2u, 3u})
        ExpectSameReading(Generated(2'000'000, seed), "seed " + std::to_string(seed));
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
