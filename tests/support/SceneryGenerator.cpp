/*
 * Writes random scenery text of about a wanted size, in the commands the scenery reader
 * understands. Run puts out the extent, then adds objects of four kinds until enough bytes have
 * been made; each kind starts with a RefPoint line that the lines after it belong to. All text
 * passes through Line, which counts it and gathers it in a buffer, and Flush hands the buffer to
 * the output function. The two GenerateScenery functions differ only in that function.
 */
#include "tests/support/SceneryGenerator.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

// splitmix64: tiny, and the same sequence on every platform and library, which
// the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    int Between(int low, int high)
    {
        // Needs high to be at least low. Between(1, 100) takes the remainder by 100, from 0 to 99,
        // and adds 1.
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

private:
    std::uint64_t m_state;
};

// The mapped area: about 55 by 45 kilometres of coast and town.
constexpr int kSouthSeconds = 35 * 3600 + 20 * 60;
constexpr int kWestSeconds = 139 * 3600 + 30 * 60;
// In seconds of arc: 1500 is 25 minutes, which puts the north edge at N35d45m0.0s, and 2200 is 36
// minutes 40, the east edge at E140d6m40.0s.
constexpr int kAreaSecondsNorth = 1500;
constexpr int kAreaSecondsEast = 2200;

// Every choice draws on the one random sequence, so a draw added or removed anywhere changes all
// the text after it.
class Writer {
public:
    using Output = std::function<void(const std::string& block)>;

    Writer(Output output, std::uint64_t seed) : m_output(std::move(output)), m_random(seed) {}

    void Run(std::uint64_t bytes)
    {
        Extent();
        // The size is looked at between objects only, so the last one runs past the wanted bytes;
        // a size of 0 gives just the header.
        while (m_written < bytes) {
            // One draw shares out the kinds: 40 in 100 towns, 25 areas, 20 roads and 15 fences.
            const int kind = m_random.Between(1, 100);
            if (kind <= 40)
                Town();
            else if (kind <= 65)
                Area();
            else if (kind <= 85)
                Road();
            else
                Fences();
            if (m_random.Chance(5))
                Line("; --- block " + std::to_string(m_objects) + " ---");
            if (m_random.Chance(10))
                Line("");
        }
        // Whatever has gathered since the last full block would be lost without this.
        Flush();
    }

private:
    void Extent()
    {
        Line("; generated scenery for benchmarks");
        Line("MaxNorth " + Dms('N', kSouthSeconds + kAreaSecondsNorth, 0));
        Line("MinNorth " + Dms('N', kSouthSeconds, 0));
        Line("MaxEast " + Dms('E', kWestSeconds + kAreaSecondsEast, 0));
        Line("MinEast " + Dms('E', kWestSeconds, 0));
    }

    static std::string Dms(char hemisphere, int seconds, int tenths)
    {
        // 127205 seconds split into 35 degrees, 20 minutes and 5 seconds, written N35d20m5.0s. The
        // tenths must be a single digit, 0 to 9.
        return hemisphere + std::to_string(seconds / 3600) + 'd' + std::to_string(seconds / 60 % 60) + 'm'
            + std::to_string(seconds % 60) + '.' + std::to_string(tenths) + 's';
    }

    void RefPoint(const char* scale)
    {
        ++m_objects;
        // The upper limit is one second short because tenths are added: at most 1499.9, still
        // inside the stated extent.
        const std::string lat = Dms('N', kSouthSeconds + m_random.Between(0, kAreaSecondsNorth - 1),
                                    m_random.Between(0, 9));
        const std::string lon = Dms('E', kWestSeconds + m_random.Between(0, kAreaSecondsEast - 1),
                                    m_random.Between(0, 9));
        Line("RefPoint " + lat + ' ' + lon + " 0 " + scale);
    }

    // Rotated buildings of a town block.
    void Town()
    {
        RefPoint(m_random.Chance(80) ? "1.0" : "0.5");
        for (int group = m_random.Between(1, 4); group > 0; --group) {
            Line("RotatedCall 0 0 " + std::to_string(m_random.Between(-180, 180)) + ".5");
            Line("Building 0 0 0 0 " + std::to_string(m_random.Between(8, 80)) + ' '
                 + std::to_string(m_random.Between(8, 60)));
        }
    }

    // A closed area: a point block, then outlines given by index lists or by
    // MoveToPt/DrawToPt lines.
    void Area()
    {
        RefPoint(m_random.Chance(70) ? "1.0" : "2.0");
        const int count = m_random.Between(6, 120);
        // Points are numbered from this base, and the indices below add the same base, so with 1
        // the first point is 1 and not 0.
        const int base = m_random.Chance(70) ? 0 : 1;
        Line(std::string(m_random.Chance(50) ? "Points " : "VecPoints ") + std::to_string(base));
        const double radius = m_random.Between(50, 1500);
        for (int i = 0; i < count; ++i) {
            const double angle = 6.283185307 * i / count;
            // Each point lies at 0.7 to 1.3 times the radius, which makes a ragged ring. The
            // angles go clockwise from due north, since the sine is written as east and the cosine
            // as north.
            const double r = radius * (0.7 + m_random.Between(0, 60) / 100.0);
            Line(Decimal(r * std::sin(angle)) + ' ' + std::to_string(m_random.Between(0, 30)) + ' '
                 + Decimal(r * std::cos(angle)));
        }
        Line("/");
        if (m_random.Chance(75)) {
            Line(m_random.Chance(50) ? "3DPoly" : "ShadedPoly");
            std::string indices;
            for (int i = 0; i < count; ++i) {
                indices += std::to_string(base + i);
                indices += ' ';
                // Breaks the list over several lines. An index has at most three digits, so a line
                // stays under 70 characters, well within what a reader takes at once.
                if (indices.size() > 60) {
                    Line(indices);
                    indices.clear();
                }
            }
            // The slash ends the list, alone on its line if the indices have just been written
            // out. The first index is not repeated, as the reader closes the outline itself.
            Line(indices + '/');
        } else {
            Line("MoveToPt " + std::to_string(base));
            for (int i = 1; i < count; ++i)
                Line("DrawToPt " + std::to_string(base + i));
        }
    }

    // Roads and coastlines: long polylines drawn from offsets.
    void Road()
    {
        RefPoint("1.0");
        for (int polyline = m_random.Between(1, 3); polyline > 0; --polyline) {
            int east = m_random.Between(-2000, 2000);
            int north = m_random.Between(-2000, 2000);
            Line(Offset("MoveTo", east, north));
            for (int i = m_random.Between(10, 300); i > 0; --i) {
                // A running position: each vertex is written as its offset from the reference
                // point, not from the vertex before.
                east += m_random.Between(-40, 40);
                north += m_random.Between(-40, 40);
                Line(Offset(m_random.Chance(90) ? "DrawTo" : "LineTo", east, north));
            }
        }
    }

    // Fences and markings: separate two-point lines.
    void Fences()
    {
        RefPoint("1.0");
        for (int i = m_random.Between(4, 60); i > 0; --i) {
            const int east = m_random.Between(-1500, 1500);
            const int north = m_random.Between(-1500, 1500);
            Line("DotLine " + std::to_string(east) + " 0 " + std::to_string(north) + ' '
                 + std::to_string(east + m_random.Between(-60, 60)) + " 0 "
                 + std::to_string(north + m_random.Between(-60, 60)));
        }
    }

    static std::string Offset(const char* command, int east, int north)
    {
        return std::string(command) + ' ' + std::to_string(east) + " 0 " + std::to_string(north);
    }

    static std::string Decimal(double value)
    {
        char text[32];
        // Unlike the printf family, to_chars ignores the locale, so the decimal mark is a point
        // everywhere. It writes no NUL, hence the length taken from result.ptr.
        const auto result = std::to_chars(text, text + sizeof text, std::round(value * 100) / 100,
                                          std::chars_format::fixed, 2);
        return std::string(text, result.ptr);
    }

    void Line(const std::string& text)
    {
        m_buffer += text;
        m_buffer += '\n';
        // Counts text as it is buffered, not as it is flushed, so that Run sees the true size at
        // once; the 1 is the line end.
        m_written += text.size() + 1;
        if (m_buffer.size() > (1u << 20))
            Flush();
    }

    void Flush()
    {
        // The buffer is emptied right after the call, so the output function has to use the block
        // before it returns.
        m_output(m_buffer);
        m_buffer.clear();
    }

    Output m_output;
    Random m_random;
    std::string m_buffer;
    std::uint64_t m_written = 0;
    int m_objects = 0;
};

} // namespace

void GenerateScenery(std::FILE* out, std::uint64_t bytes, std::uint64_t seed)
{
    const auto write = [out](const std::string& block) { std::fwrite(block.data(), 1, block.size(), out); };
    Writer(write, seed).Run(bytes);
}

void GenerateScenery(std::ostream& out, std::uint64_t bytes, std::uint64_t seed)
{
    // The stream is held by reference, which is enough because the Writer is gone before this
    // function returns.
    const auto write = [&out](const std::string& block) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    };
    Writer(write, seed).Run(bytes);
}
