/*
 * Tests the step from command-line words to RenderOptions, and the way back through
 * RenderArguments. Read runs the same two stages for every test: Qt's parser splits the words by
 * the described options, then ReadRenderOptions checks the values and gives either options or a
 * message. Accepted builds on it for input that must be valid, while the rejection table uses Read
 * directly to see the message. The last test feeds written arguments through Accepted again to
 * show that nothing is lost on the way.
 */
#include "tools/render/RenderOptions.h"

#include <QCommandLineParser>
#include <gtest/gtest.h>
#include <optional>

#include "model/scenery/Geo.h"

namespace {

// Mistakes in the form of the command line, such as an unknown option or a missing value, end at
// parse() with Qt's own message. Only words that get past it reach ReadRenderOptions.
std::variant<RenderOptions, QString> Read(QStringList arguments)
{
    QCommandLineParser parser;
    DescribeRenderOptions(parser);
    // QCommandLineParser takes the first word as the program's name, so without this the first
    // real argument would be skipped.
    arguments.prepend(QStringLiteral("daltrix-render"));
    if (!parser.parse(arguments))
        return parser.errorText();
    return ReadRenderOptions(parser);
}

// On an error this records a failure with the message and returns default options, so the calling
// test goes on and may report further mismatches.
RenderOptions Accepted(const QStringList& arguments)
{
    auto result = Read(arguments);
    if (const auto* error = std::get_if<QString>(&result)) {
        ADD_FAILURE() << arguments.join(' ').toStdString() << ": " << error->toStdString();
        return {};
    }
    return std::get<RenderOptions>(result);
}

TEST(RenderOptions, DefaultsToJsonOnStandardOutputAtTheDocumentsCorner)
{
    const RenderOptions options = Accepted({"map.txt"});
    EXPECT_EQ(options.input, "map.txt");
    EXPECT_EQ(options.output, "-");
    EXPECT_EQ(options.format, RenderFormat::Json);
    EXPECT_EQ(options.size.cx, 800);
    EXPECT_EQ(options.size.cy, 600);
    EXPECT_EQ(options.metresPerPixel, 1000.0);
    // The optional settings stay unset and are not filled with a default, so later code can tell
    // "not given" from a given value.
    EXPECT_FALSE(options.origin);
    EXPECT_FALSE(options.fit);
    EXPECT_FALSE(options.pick);
    EXPECT_FALSE(options.selectLine);
    EXPECT_FALSE(options.scaleBar);
}

TEST(RenderOptions, ReadsTheWholeDrawingTheLineAndTheScaleBar)
{
    // 2147483647 is the largest 32-bit int and so the last line number accepted; the rejection
    // table has 2147483648.
    const RenderOptions options = Accepted({"--fit", "--select-line", "2147483647", "--scale-bar", "map.txt"});
    EXPECT_TRUE(options.fit);
    EXPECT_EQ(options.selectLine, 2147483647);
    EXPECT_TRUE(options.scaleBar);
    // Leading zeros are allowed and do not make the number octal.
    EXPECT_EQ(Accepted({"--select-line", "007", "map.txt"}).selectLine, 7);
}

TEST(RenderOptions, ReadsEveryValue)
{
    // Values at their limits: 32767 is the longest side, and 32767 x 2048 is 67,106,816 pixels,
    // just under the 67,108,864 of 64 Mi. Columns count from 0, so 32766 is the last one.
    const RenderOptions options = Accepted({"--format", "geojson", "-o", "out.json", "--size", "32767x2048", "--scale",
                                            "0.25", "--origin", "S33d52m4.7s,W0d30m", "--pick", "32766,0", "map.txt"});
    EXPECT_EQ(options.output, "out.json");
    EXPECT_EQ(options.format, RenderFormat::GeoJson); // --format wins over the extension
    EXPECT_EQ(options.size.cx, 32767);
    EXPECT_EQ(options.size.cy, 2048);
    EXPECT_EQ(options.metresPerPixel, 0.25);
    ASSERT_TRUE(options.origin);
    // Exact comparison works because both sides convert the same text.
    EXPECT_EQ(options.origin->lat, DmsToRadians("S33d52m4.7s"));
    EXPECT_EQ(options.origin->lon, DmsToRadians("W0d30m"));
    EXPECT_EQ(options.pick, QPoint(32766, 0));
}

// The format's name and the output's extension are read in any case.
TEST(RenderOptions, TakesTheFormatFromItsOptionOrTheOutputName)
{
    // Only the extension of the file name counts, so the dot in "dir.d" has no effect. "./-" is a
    // file called "-" and not standard output; it has no extension and therefore gives no format.
    const std::pair<QStringList, std::optional<RenderFormat>> cases[] = {
        {{"-o", "a.json"}, RenderFormat::Json},
        {{"-o", "dir.d/B.GeoJSON"}, RenderFormat::GeoJson},
        {{"-o", "map.svg"}, RenderFormat::Svg},
        {{"-o", "map.PNG"}, RenderFormat::Png},
        {{"-o", "/tmp/map.pdf"}, RenderFormat::Pdf},
        {{"--format", "PNG"}, RenderFormat::Png},
        {{"--format", "GeoJson", "-o", "out.txt"}, RenderFormat::GeoJson},
        {{"--format", "pDf"}, RenderFormat::Pdf},
        {{"--format", "JSON"}, RenderFormat::Json},
        // "-" is standard output, which takes JSON as without -o.
        {{"-o", "-"}, RenderFormat::Json},
        {{"-o", "-", "--format", "svg"}, RenderFormat::Svg},
        {{"-o", "./-"}, std::nullopt},
        // A name that tells no format leaves it to the caller to say so, after
        // every other mistake.
        {{"-o", "map.txt"}, std::nullopt},
        {{"-o", "map"}, std::nullopt},
    };
    // The scenery file is added last to every case, since reading fails without one.
    for (const auto& [arguments, format] : cases)
        EXPECT_EQ(Accepted(arguments + QStringList{"map.txt"}).format, format) << arguments.join(' ').toStdString();
}

TEST(RenderOptions, RejectsBadValuesWithAMessage)
{
    // Each message is a prefix of the expected error, so a short one such as "invalid --origin"
    // leaves the rest open. The values sit just past a limit where there is one: 8193 x 8192 is
    // 67,117,056 pixels, 8192 too many, and 6e1 seconds is 60, refused just like a plain 60. The
    // last cases hold two or more mistakes and fix which is reported: the order of the checks
    // decides, not the order of the words.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "no scenery file given"},
        {{"a.txt", "b.txt"}, "give one scenery file only"},
        {{"--bogus", "a.txt"}, "Unknown option 'bogus'."},
        {{"a.txt", "--size"}, "Missing value after '--size'."},
        {{"--format", "jpeg", "a.txt"}, "invalid --format 'jpeg': the formats are json, geojson, svg, png and pdf"},
        {{"-o", "", "a.txt"}, "the output file name is empty"},
        {{"--size", "0x600", "a.txt"}, "invalid --size '0x600'"},
        {{"--size", "32768x1", "a.txt"}, "invalid --size '32768x1'"},
        {{"--size", "8193x8192", "a.txt"}, "invalid --size '8193x8192'"}, // more than 64 Mi pixels
        {{"--size", "99999999999x1", "a.txt"}, "invalid --size '99999999999x1'"},
        {{"--size", "800X600", "a.txt"}, "invalid --size '800X600'"},
        {{"--size", "-800x600", "a.txt"}, "invalid --size '-800x600'"},
        {{"--size", "800x600 ", "a.txt"}, "invalid --size '800x600 '"},
        {{"--scale", "0", "a.txt"}, "invalid --scale '0'"},
        {{"--scale", "-5", "a.txt"}, "invalid --scale '-5'"},
        {{"--scale", "nan", "a.txt"}, "invalid --scale 'nan'"},
        {{"--scale", "1e999", "a.txt"}, "invalid --scale '1e999'"},
        {{"--scale", "1,5", "a.txt"}, "invalid --scale '1,5'"},
        {{"--origin", "N35d41m0s", "a.txt"}, "invalid --origin 'N35d41m0s'"},
        {{"--origin", "E139d45m0s,N35d41m0s", "a.txt"}, "invalid --origin"},
        {{"--origin", "N35d41m0s,E139d45m0s,E1d", "a.txt"}, "invalid --origin"},
        {{"--origin", "N35,E139d45m0s", "a.txt"}, "invalid --origin"},
        {{"--origin", "n35d41m0s,E139d45m0s", "a.txt"}, "invalid --origin"},
        {{"--origin", "N35d41m1e999s,E139d45m0s", "a.txt"}, "invalid --origin"},
        // A position on the earth: latitudes to 90 degrees, longitudes to 180,
        // minutes and seconds below 60.
        {{"--origin", "N95d0m0s,E0d0m0s", "a.txt"},
         "invalid --origin 'N95d0m0s,E0d0m0s': a latitude is at most 90 "
         "degrees and a longitude at most 180, with minutes and seconds below 60"},
        {{"--origin", "N38d70m0s,E139d", "a.txt"}, "invalid --origin 'N38d70m0s,E139d': a latitude is at most 90"},
        {{"--origin", "S38d0m60s,E139d", "a.txt"}, "invalid --origin 'S38d0m60s,E139d': a latitude is at most 90"},
        {{"--origin", "N38d0m6e1s,E139d", "a.txt"}, "invalid --origin 'N38d0m6e1s,E139d': a latitude is at most 90"},
        {{"--origin", "S90d0m0.001s,E0d", "a.txt"}, "invalid --origin 'S90d0m0.001s,E0d': a latitude is at most 90"},
        {{"--origin", "N0d,W181d", "a.txt"}, "invalid --origin 'N0d,W181d': a latitude is at most 90"},
        {{"--origin", "N0d,E179d60m", "a.txt"}, "invalid --origin 'N0d,E179d60m': a latitude is at most 90"},
        {{"--origin", "N0d,E180d0m0.5s", "a.txt"}, "invalid --origin 'N0d,E180d0m0.5s': a latitude is at most 90"},
        {{"--origin", "N1000000000000000000000d,E0d", "a.txt"}, "invalid --origin"},
        {{"--pick", "800,0", "a.txt"}, "invalid --pick '800,0': give the pixel as X,Y within the 800x600 surface"},
        {{"--size", "10x10", "--pick", "5,10", "a.txt"},
         "invalid --pick '5,10': give the pixel as X,Y within the 10x10"},
        {{"--pick", "-1,5", "a.txt"}, "invalid --pick '-1,5'"},
        {{"--pick", "5", "a.txt"}, "invalid --pick '5'"},
        {{"--fit", "--scale", "2", "a.txt"},
         "--fit chooses the scale and the origin: give it without --scale and --origin"},
        {{"--origin", "N1d,E1d", "--fit", "a.txt"}, "--fit chooses the scale and the origin"},
        {{"--select-line", "0", "a.txt"},
         "invalid --select-line '0': give a line of the file as a number from 1, such as 120"},
        {{"--select-line", "-3", "a.txt"}, "invalid --select-line '-3'"},
        {{"--select-line", "1a", "a.txt"}, "invalid --select-line '1a'"},
        {{"--select-line", " 5", "a.txt"}, "invalid --select-line ' 5'"},
        {{"--select-line", "2147483648", "a.txt"}, "invalid --select-line '2147483648'"},
        {{"--select-line", "12345678901", "a.txt"}, "invalid --select-line '12345678901'"},
        {{"--pick", "1,1", "--select-line", "3", "a.txt"}, "--pick and --select-line both select: give one of them"},
        // Each value is checked in turn; a wrong format comes after the rest.
        {{"--select-line", "x", "--fit", "--scale", "2", "a.txt"}, "--fit chooses"},
        {{"--select-line", "x", "--pick", "800,0", "a.txt"}, "invalid --pick '800,0'"},
        {{"--format", "jpeg", "--select-line", "x", "a.txt"}, "invalid --select-line 'x'"},
        {{"--format", "jpeg", "--size", "0x0", "a.txt"}, "invalid --size '0x0'"},
        {{"-o", "map.txt", "--size", "0x0", "a.txt"}, "invalid --size '0x0'"},
        {{"-o", "map.txt", "--scale", "-1", "a.txt"}, "invalid --scale '-1'"},
        {{"--pick", "1,1", "--scale", "-1", "--size", "0x1", "a.txt"}, "invalid --size '0x1'"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto result = Read(arguments);
        // Null when the arguments were accepted. The fatal check below then ends the test before
        // the pointer is used, and the remaining cases do not run.
        const auto* error = std::get_if<QString>(&result);
        ASSERT_TRUE(error) << arguments.join(' ').toStdString();
        EXPECT_TRUE(error->startsWith(QString::fromUtf8(message)))
            << arguments.join(' ').toStdString() << ": " << error->toStdString();
    }
}

TEST(RenderOptions, TakesAngleTokensAsTheFormatWritesThemUpToThePolesAndTheDateLine)
{
    // Minutes and seconds may be left out, and seconds may start with a point or carry an
    // exponent: 0.25e1 is 2.5, and 5.99e1 is 59.9, still below 60. The limits themselves, 90 and
    // 180 degrees, are accepted.
    for (const char* origin : {"N35d41m0s,E139d45m0s", "N35d,E139d", "S0d0m.5s,W179d0m0.25e1s", "N90d,E180d",
                               "S90d0m0s,W180d0m0.0s", "N89d59m59.999s,E179d59m59.999s", "N0d59m,E0d0m5.99e1s"})
        EXPECT_TRUE(Accepted({"--origin", origin, "a.txt"}).origin) << origin;
}

} // namespace

namespace {

// What RenderArguments writes reads back as the options it was given.
TEST(RenderOptions, ArgumentsWrittenForOptionsReadBackAsThem)
{
    // Sets nearly every option to something other than its default, so that an argument left out
    // would show up as a difference.
    RenderOptions first;
    // Begins with "-", so the written arguments must keep the parser from taking the file name for
    // an option.
    first.input = QStringLiteral("-a map.txt");
    first.output = QStringLiteral("view.png");
    first.origin = GeoPosition{DmsToRadians("S33d52m4.7s"), DmsToRadians("W0d30m")};
    // Gives 0.30000000000000004 and not 0.3. The scale is compared exactly below, so it must be
    // written with all its digits.
    first.metresPerPixel = 0.1 * 3;
    // Both sides differ by one from the default 800x600, so neither a lost size nor swapped sides
    // can pass.
    first.size = {801, 599};
    first.selectLine = 12;
    first.scaleBar = true;
    // A layer's name may begin with "-" or hold "=".
    first.layers = {QStringLiteral("/maps/aerial.tif"), QStringLiteral("-track=1.gpx")};
    RenderOptions second;
    second.input = QStringLiteral("/maps/harbour.txt");
    // Just under a minute: the seconds carry.
    second.origin = GeoPosition{DmsToRadians("N38d42m59.99999999999s"), DmsToRadians("E179d59m59.99999999999s")};
    // The finest scale must survive being written and read: rounded to a coarser text it would
    // fail the exact comparison.
    second.metresPerPixel = CMapPlacement::kFinestMetresPerPixel;
    RenderOptions third;
    third.input = QStringLiteral("map.txt");
    // A negative zero, and a longitude about 9e-11 radians short of pi, which is some 0.00002
    // seconds of arc before the date line.
    third.origin = GeoPosition{-0.0, 3.1415926535};
    for (const RenderOptions& options : {first, second, third}) {
        const QStringList arguments = RenderArguments(options);
        const RenderOptions read = Accepted(arguments);
        const std::string name = arguments.join(' ').toStdString();
        EXPECT_EQ(read.input, options.input) << name;
        EXPECT_EQ(read.output, options.output) << name;
        // Fatal, because the next checks dereference the origin.
        ASSERT_TRUE(read.origin) << name;
        // A ten-billionth of a second is about 5e-16 radians.
        EXPECT_NEAR(read.origin->lat, options.origin->lat, 1e-15) << name;
        EXPECT_NEAR(read.origin->lon, options.origin->lon, 1e-15) << name;
        EXPECT_EQ(read.metresPerPixel, options.metresPerPixel) << name;
        EXPECT_EQ(read.size.cx, options.size.cx) << name;
        EXPECT_EQ(read.size.cy, options.size.cy) << name;
        // Compares optionals: where no line was set, as in the second and third options, none may
        // appear after reading back.
        EXPECT_EQ(read.selectLine, options.selectLine) << name;
        EXPECT_EQ(read.scaleBar, options.scaleBar) << name;
        EXPECT_EQ(read.layers, options.layers) << name;
    }
    // The seconds round up to 60, which the reader refuses, so they must carry: 38d42m60s becomes
    // 38d43m0s, and 179d59m60s carries twice to 180d0m0s. The origin has to be the first option
    // written for mid(0, 2) to find it.
    EXPECT_EQ(RenderArguments(second).mid(0, 2),
              (QStringList{QStringLiteral("--origin"), QStringLiteral("N38d43m0s,E180d0m0s")}));
    // Fractions are written as short as they can be, 4.7 and not a long run of digits, and seconds
    // of zero are written out even though the given text left them off.
    EXPECT_EQ(RenderArguments(first)[1], QStringLiteral("S33d52m4.7s,W0d30m0s"));
}

} // namespace
