#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "Geo.h"

namespace {

const QString kFormat = QStringLiteral("format");
const QString kOutput = QStringLiteral("output");
const QString kSize = QStringLiteral("size");
const QString kScale = QStringLiteral("scale");
const QString kOrigin = QStringLiteral("origin");
const QString kPick = QStringLiteral("pick");

std::optional<RenderFormat> FormatNamed(const QString& name)
{
    static const std::pair<QString, RenderFormat> formats[] = {
        {QStringLiteral("json"), RenderFormat::Json},
        {QStringLiteral("geojson"), RenderFormat::GeoJson},
        {QStringLiteral("svg"), RenderFormat::Svg},
        {QStringLiteral("png"), RenderFormat::Png},
        {QStringLiteral("pdf"), RenderFormat::Pdf},
    };
    for (const auto& [formatName, format] : formats) {
        if (name == formatName)
            return format;
    }
    return std::nullopt;
}

QString Invalid(const QString& option, const QString& value, const QString& rule)
{
    return QStringLiteral("invalid --%1 '%2': %3").arg(option, value, rule);
}

// The whole value must match; its captures are the numbers in it.
std::optional<QRegularExpressionMatch> MatchWhole(const QString& pattern, const QString& value)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    QRegularExpressionMatch match = expression.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    return match;
}

std::optional<QString> ReadFormat(const QCommandLineParser& parser, RenderOptions& options)
{
    if (parser.isSet(kFormat)) {
        const QString name = parser.value(kFormat);
        const auto format = FormatNamed(name);
        if (!format)
            return Invalid(kFormat, name, QStringLiteral("the formats are json, geojson, svg, png and pdf"));
        options.format = *format;
    } else if (!options.output.isEmpty()) {
        const auto format = FormatNamed(QFileInfo(options.output).suffix().toLower());
        if (!format)
            return QStringLiteral("cannot tell the format from the name '%1': give --format").arg(options.output);
        options.format = *format;
    }
    return std::nullopt;
}

std::optional<QString> ReadSize(const QCommandLineParser& parser, RenderOptions& options)
{
    if (!parser.isSet(kSize))
        return std::nullopt;
    const QString value = parser.value(kSize);
    const QString rule = QStringLiteral("width and height are whole numbers from 1 to %1, such as 800x600, "
                                        "and together at most %2 pixels")
                             .arg(kMaxSide)
                             .arg(kMaxPixels);
    const auto match = MatchWhole(QStringLiteral("(\\d{1,9})x(\\d{1,9})"), value);
    if (!match)
        return Invalid(kSize, value, rule);
    const int width = match->captured(1).toInt();
    const int height = match->captured(2).toInt();
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide
        || static_cast<long long>(width) * height > kMaxPixels)
        return Invalid(kSize, value, rule);
    options.size = {width, height};
    return std::nullopt;
}

std::optional<QString> ReadScale(const QCommandLineParser& parser, RenderOptions& options)
{
    if (!parser.isSet(kScale))
        return std::nullopt;
    const QString value = parser.value(kScale);
    bool ok = false;
    const double metresPerPixel = value.toDouble(&ok); // always in the C locale
    if (!ok || !std::isfinite(metresPerPixel) || metresPerPixel <= 0.0)
        return Invalid(kScale, value, QStringLiteral("the metres per pixel are a positive number, such as 250"));
    options.metresPerPixel = metresPerPixel;
    return std::nullopt;
}

// A hemisphere letter, then degrees, minutes and seconds; minutes and seconds may
// be left off from the end, as the scenery format allows.
std::optional<double> ReadDms(const QString& token, const QString& hemispheres)
{
    const QString pattern = QStringLiteral("[%1]\\d+d(\\d+m((\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?s)?)?").arg(hemispheres);
    if (!MatchWhole(pattern, token))
        return std::nullopt;
    const double angle = DmsToRadians(token.toStdString());
    if (!std::isfinite(angle))
        return std::nullopt;
    return angle;
}

std::optional<QString> ReadOrigin(const QCommandLineParser& parser, RenderOptions& options)
{
    if (!parser.isSet(kOrigin))
        return std::nullopt;
    const QString value = parser.value(kOrigin);
    const QStringList tokens = value.split(QLatin1Char(','));
    const auto lat = tokens.size() == 2 ? ReadDms(tokens[0], QStringLiteral("NS")) : std::nullopt;
    const auto lon = tokens.size() == 2 ? ReadDms(tokens[1], QStringLiteral("EW")) : std::nullopt;
    if (!lat || !lon)
        return Invalid(kOrigin, value, QStringLiteral("give a latitude and a longitude, such as N35d41m0s,E139d45m0s"));
    options.origin = GeoPosition{*lat, *lon};
    return std::nullopt;
}

// Needs the size: a click lands on a pixel of the surface.
std::optional<QString> ReadPick(const QCommandLineParser& parser, RenderOptions& options)
{
    if (!parser.isSet(kPick))
        return std::nullopt;
    const QString value = parser.value(kPick);
    const auto match = MatchWhole(QStringLiteral("(\\d{1,9}),(\\d{1,9})"), value);
    const QString rule =
        QStringLiteral("give the pixel as X,Y within the %1x%2 surface, such as 400,300").arg(options.size.cx).arg(options.size.cy);
    if (!match)
        return Invalid(kPick, value, rule);
    const int x = match->captured(1).toInt();
    const int y = match->captured(2).toInt();
    if (x >= options.size.cx || y >= options.size.cy)
        return Invalid(kPick, value, rule);
    options.pick = QPoint(x, y);
    return std::nullopt;
}

} // namespace

void DescribeRenderOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Reads a scenery source file and writes its model as JSON or "
                                                    "GeoJSON, or its map as SVG, PNG or PDF."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {kFormat, QStringLiteral("Output format: json, geojson, svg, png or pdf (default: from the output "
                                 "file's extension, else json)."),
         QStringLiteral("FORMAT")},
        {{QStringLiteral("o"), kOutput}, QStringLiteral("Write to FILE instead of standard output."), QStringLiteral("FILE")},
        {kSize, QStringLiteral("Map size in pixels (default 800x600)."), QStringLiteral("WxH")},
        {kScale, QStringLiteral("Metres per pixel (default 1000)."), QStringLiteral("MPP")},
        {kOrigin, QStringLiteral("Position of the top-left pixel, such as N35d41m0s,E139d45m0s (default: the "
                                 "file's north-west corner)."),
         QStringLiteral("LAT,LON")},
        {kPick, QStringLiteral("Select the drawing nearest the pixel X,Y before writing, as a click in select "
                               "mode does."),
         QStringLiteral("X,Y")},
    });
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The scenery source file to read."));
}

std::variant<RenderOptions, QString> ReadRenderOptions(const QCommandLineParser& parser)
{
    RenderOptions options;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return files.isEmpty() ? QStringLiteral("no scenery file given") : QStringLiteral("give one scenery file only");
    options.input = files.front();
    options.output = parser.value(kOutput);
    if (parser.isSet(kOutput) && options.output.isEmpty())
        return QStringLiteral("the output file name is empty");
    for (const auto read : {ReadFormat, ReadSize, ReadScale, ReadOrigin, ReadPick}) {
        if (auto error = read(parser, options))
            return *error;
    }
    return options;
}
