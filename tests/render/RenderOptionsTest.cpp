#include "RenderOptions.h"

#include <QCommandLineParser>
#include <gtest/gtest.h>

#include "Geo.h"

namespace {

std::variant<RenderOptions, QString> Read(QStringList arguments)
{
    QCommandLineParser parser;
    DescribeRenderOptions(parser);
    arguments.prepend(QStringLiteral("daltrix-render"));
    if (!parser.parse(arguments))
        return parser.errorText();
    return ReadRenderOptions(parser);
}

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
    EXPECT_TRUE(options.output.isEmpty());
    EXPECT_EQ(options.format, RenderFormat::Json);
    EXPECT_EQ(options.size.cx, 800);
    EXPECT_EQ(options.size.cy, 600);
    EXPECT_EQ(options.metresPerPixel, 1000.0);
    EXPECT_FALSE(options.origin);
    EXPECT_FALSE(options.pick);
}

TEST(RenderOptions, ReadsEveryValue)
{
    const RenderOptions options = Accepted({"--format", "geojson", "-o", "out.json", "--size", "32767x2048",
                                            "--scale", "0.25", "--origin", "S33d52m4.7s,W0d30m", "--pick",
                                            "32766,0", "map.txt"});
    EXPECT_EQ(options.output, "out.json");
    EXPECT_EQ(options.format, RenderFormat::GeoJson); // --format wins over the extension
    EXPECT_EQ(options.size.cx, 32767);
    EXPECT_EQ(options.size.cy, 2048);
    EXPECT_EQ(options.metresPerPixel, 0.25);
    ASSERT_TRUE(options.origin);
    EXPECT_EQ(options.origin->lat, DmsToRadians("S33d52m4.7s"));
    EXPECT_EQ(options.origin->lon, DmsToRadians("W0d30m"));
    EXPECT_EQ(options.pick, QPoint(32766, 0));
}

TEST(RenderOptions, TakesTheFormatFromTheOutputName)
{
    const std::pair<const char*, RenderFormat> cases[] = {
        {"a.json", RenderFormat::Json},
        {"dir.d/B.GeoJSON", RenderFormat::GeoJson},
        {"map.svg", RenderFormat::Svg},
        {"map.PNG", RenderFormat::Png},
        {"/tmp/map.pdf", RenderFormat::Pdf},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(Accepted({"-o", name, "map.txt"}).format, format) << name;
}

TEST(RenderOptions, RejectsBadValuesWithAMessage)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "no scenery file given"},
        {{"a.txt", "b.txt"}, "give one scenery file only"},
        {{"--bogus", "a.txt"}, "Unknown option 'bogus'."},
        {{"a.txt", "--size"}, "Missing value after '--size'."},
        {{"--format", "JSON", "a.txt"}, "invalid --format 'JSON'"},
        {{"-o", "map.txt", "a.txt"}, "cannot tell the format from the name 'map.txt': give --format"},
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
        {{"--pick", "800,0", "a.txt"}, "invalid --pick '800,0': give the pixel as X,Y within the 800x600 surface"},
        {{"--size", "10x10", "--pick", "5,10", "a.txt"}, "invalid --pick '5,10': give the pixel as X,Y within the 10x10"},
        {{"--pick", "-1,5", "a.txt"}, "invalid --pick '-1,5'"},
        {{"--pick", "5", "a.txt"}, "invalid --pick '5'"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto result = Read(arguments);
        const auto* error = std::get_if<QString>(&result);
        ASSERT_TRUE(error) << arguments.join(' ').toStdString();
        EXPECT_TRUE(error->startsWith(QString::fromUtf8(message)))
            << arguments.join(' ').toStdString() << ": " << error->toStdString();
    }
}

TEST(RenderOptions, TakesAngleTokensAsTheFormatWritesThem)
{
    for (const char* origin : {"N35d41m0s,E139d45m0s", "N35d,E139d", "S0d0m.5s,W180d0m0.25e1s"})
        EXPECT_TRUE(Accepted({"--origin", origin, "a.txt"}).origin) << origin;
}

} // namespace
