/*
 * Turns a parsed command line into a RenderOptions, or into the message that tells what is wrong
 * with it, and turns options back into arguments. DescribeRenderOptions has to set up the parser
 * before ReadRenderOptions queries it. That function sends --check down its own path and otherwise
 * runs a chain of readers over one shared RenderOptions; each fills in its part or returns an
 * error, and the first error ends the run. Some readers use what earlier ones stored, so their
 * order matters.
 */
#include "tools/render/RenderOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "framework/qt/VisibleQString.h"
#include "model/format/AngleGrammar.h"
#include "model/format/NumberGrammar.h"
#include "model/format/NumberText.h"
#include "model/scenery/Geo.h"

namespace {

// The parser's description, the readers and RenderArguments share these names, so an option is
// spelled the same wherever it is declared, read or written.
const QString kFormat = QStringLiteral("format");
const QString kOutput = QStringLiteral("output");
const QString kSize = QStringLiteral("size");
const QString kScale = QStringLiteral("scale");
const QString kOrigin = QStringLiteral("origin");
const QString kPick = QStringLiteral("pick");
const QString kFit = QStringLiteral("fit");
const QString kSelectLine = QStringLiteral("select-line");
const QString kScaleBar = QStringLiteral("scale-bar");
const QString kLayer = QStringLiteral("layer");
const QString kCheck = QStringLiteral("check");
const QString kColumnUnit = QStringLiteral("column-unit");

// The value comes from the user and goes through VisibleText. The single arg() call keeps a "%3"
// typed in the value from being replaced by the rule.
QString Invalid(const QString& option, const QString& value, const QString& rule)
{
    return QStringLiteral("invalid --%1 '%2': %3").arg(option, VisibleText(value), rule);
}

// The whole value must match; its captures are the numbers in it.
std::optional<QRegularExpressionMatch> MatchWhole(const QString& pattern, const QString& value)
{
    // Anchoring refuses a value that only contains a match, such as "800x600x2" for a size.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    QRegularExpressionMatch match = expression.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    return match;
}

// Without --format the output's name tells the format, or JSON goes to standard
// output. A name that tells none leaves the format empty.
std::optional<QString> ReadFormat(const QCommandLineParser& parser, RenderOptions& options)
{
    if (parser.isSet(kFormat)) {
        const QString name = parser.value(kFormat);
        options.format = FormatNamed(name);
        if (!options.format)
            return Invalid(kFormat, name, QStringLiteral("the formats are json, geojson, svg, png and pdf"));
    } else if (options.output != QLatin1String("-")) {
        // The suffix is what follows the last dot, so "map.v2.svg" gives "svg". For "-" the format
        // keeps the value that RenderOptions starts with.
        options.format = FormatNamed(QFileInfo(options.output).suffix());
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
                             .arg(QString::number(kMaxSide), QString::number(kMaxPixels));
    // Nine digits at most keep toInt() from overflowing, as 999999999 still fits an int. A longer
    // number fails the match and gets the same message as any other bad size.
    const auto match = MatchWhole(QStringLiteral("(\\d{1,9})x(\\d{1,9})"), value);
    if (!match)
        return Invalid(kSize, value, rule);
    const int width = match->captured(1).toInt();
    const int height = match->captured(2).toInt();
    // The pattern lets "0x600" through, so the lower bound is checked here. The product is taken
    // in long long, since two sides that each fit an int can multiply to more than an int holds.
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
// be left off from the end, as the scenery format allows, and the seconds may
// have an exponent. Gives the three numbers.
std::optional<std::array<double, 3>> ReadDms(const QString& token, bool latitude)
{
    using number_grammar::IsDecimal;
    using number_grammar::IsDigits;
    const std::string text = token.toStdString();
    const AngleWord angle = CutAngle(text);
    // The hemisphere letter must suit the axis and the degrees must be there. Degrees and minutes
    // are plain digits, only the seconds may have a fraction, and text left over after the angle
    // refuses the token.
    if (!IsHemisphere(angle.hemisphere, latitude) || !angle.degrees || !IsDigits(*angle.degrees)
        || (angle.minutes && !IsDigits(*angle.minutes)) || (angle.seconds && !IsDecimal(*angle.seconds))
        || !angle.rest.empty())
        return std::nullopt;
    // A part left off reads as 0.
    const auto number = [](const std::optional<std::string_view>& part) { return part ? ReadReal(*part) : 0.0; };
    return std::array{number(angle.degrees), number(angle.minutes), number(angle.seconds)};
}

// A position given on the command line lies on the earth. (The scenery reader
// keeps its own, more lenient rules for the file's tokens.)
bool WithinDegrees(const std::array<double, 3>& dms, double maxDegrees)
{
    // The sum is checked as well as the parts: N90d0m1s has valid minutes and seconds but comes to
    // about 90.0003 degrees, over the limit of 90. E179d60m0s fails on its minutes, although its
    // sum is exactly 180.
    const auto [degrees, minutes, seconds] = dms;
    return minutes < 60.0 && seconds < 60.0 && degrees + minutes / 60.0 + seconds / 3600.0 <= maxDegrees;
}

std::optional<QString> ReadOrigin(const QCommandLineParser& parser, RenderOptions& options)
{
    if (!parser.isSet(kOrigin))
        return std::nullopt;
    const QString value = parser.value(kOrigin);
    const QStringList tokens = value.split(QLatin1Char(','));
    // The count is tested before the tokens are indexed. With one token or three, both angles stay
    // empty and the value gets the same message as a malformed angle.
    const auto lat = tokens.size() == 2 ? ReadDms(tokens[0], true) : std::nullopt;
    const auto lon = tokens.size() == 2 ? ReadDms(tokens[1], false) : std::nullopt;
    if (!lat || !lon)
        return Invalid(kOrigin, value, QStringLiteral("give a latitude and a longitude, such as N35d41m0s,E139d45m0s"));
    if (!WithinDegrees(*lat, 90.0) || !WithinDegrees(*lon, 180.0))
        return Invalid(kOrigin, value,
                       QStringLiteral("a latitude is at most 90 degrees and a longitude at most 180, "
                                      "with minutes and seconds below 60"));
    // DmsToRadians reads the token text again instead of using the numbers above, which serve only
    // to check it. Tokens that failed a check never get here.
    options.origin = GeoPosition{DmsToRadians(tokens[0].toStdString()), DmsToRadians(tokens[1].toStdString())};
    return std::nullopt;
}

// The angle as --origin reads it: the hemisphere letter, whole degrees and
// minutes, and the seconds below 60 with up to ten decimals, so that the seconds
// carry into the minutes and the minutes into the degrees.
QString OriginToken(double radians, const char* hemispheres)
{
    // The angle becomes a whole number of units of 10^-10 second, rounded once, and is then split
    // by integer division. An angle of 35.5 degrees is 127800 seconds or 1.278 * 10^15 units: 35
    // degrees of 3.6 * 10^13 units, then 30 minutes of 6 * 10^11, and no seconds. Rounding each
    // part on its own could give 60 seconds, which ReadOrigin refuses.
    constexpr qint64 kUnitsPerSecond = 10'000'000'000LL;
    const double degrees = std::fabs(radians) * geo::kRadiansToDegrees;
    // At most 180 * 3600 * 10^10 units, well within the integers a double holds.
    const auto units = static_cast<qint64>(std::llround(degrees * 3600.0 * kUnitsPerSecond));
    const qint64 unitsPerMinute = 60 * kUnitsPerSecond;
    const qint64 unitsPerDegree = 60 * unitsPerMinute;
    // The fraction needs its leading zeros: 0.05 seconds is 500000000 units, nine digits, and has
    // to become "0.0500000000" rather than "0.500000000".
    QString seconds = QString::number(units % unitsPerMinute / kUnitsPerSecond) + QLatin1Char('.')
        + QString::number(units % kUnitsPerSecond).rightJustified(10, QLatin1Char('0'));
    // The trimming stops at the decimal point, so "10.0000000000" ends as "10" and not as "1".
    while (seconds.endsWith(QLatin1Char('0')))
        seconds.chop(1);
    if (seconds.endsWith(QLatin1Char('.')))
        seconds.chop(1);
    // The first letter of the pair stands for zero and above, the second for below zero, so
    // callers pass "NS" or "EW" in that order.
    return QLatin1Char(hemispheres[radians < 0.0 ? 1 : 0]) + QString::number(units / unitsPerDegree) + QLatin1Char('d')
        + QString::number(units % unitsPerDegree / unitsPerMinute) + QLatin1Char('m') + seconds + QLatin1Char('s');
}

std::optional<QString> ReadFit(const QCommandLineParser& parser, RenderOptions& options)
{
    options.fit = parser.isSet(kFit);
    // Asks the parser rather than the options, because the stored scale has a default and cannot
    // tell whether --scale was given.
    if (options.fit && (parser.isSet(kScale) || parser.isSet(kOrigin)))
        return QStringLiteral("--fit chooses the scale and the origin: give it without --scale and --origin");
    return std::nullopt;
}

// Needs the size: a click lands on a pixel of the surface.
std::optional<QString> ReadPick(const QCommandLineParser& parser, RenderOptions& options)
{
    if (!parser.isSet(kPick))
        return std::nullopt;
    const QString value = parser.value(kPick);
    // The pattern has no sign, so neither coordinate can be negative and only the upper bounds
    // need a check.
    const auto match = MatchWhole(QStringLiteral("(\\d{1,9}),(\\d{1,9})"), value);
    const QString rule = QStringLiteral("give the pixel as X,Y within the %1x%2 surface, such as 400,300")
                             .arg(QString::number(options.size.cx), QString::number(options.size.cy));
    if (!match)
        return Invalid(kPick, value, rule);
    const int x = match->captured(1).toInt();
    const int y = match->captured(2).toInt();
    // Pixels count from 0: on a surface 800 wide, x may be 799 but not 800.
    if (x >= options.size.cx || y >= options.size.cy)
        return Invalid(kPick, value, rule);
    options.pick = QPoint(x, y);
    return std::nullopt;
}

// Whether the line lies within the file is known only once it is read.
std::optional<QString> ReadSelectLine(const QCommandLineParser& parser, RenderOptions& options)
{
    if (!parser.isSet(kSelectLine))
        return std::nullopt;
    // Relies on ReadPick having run before, since it looks at the stored pick.
    if (options.pick)
        return QStringLiteral("--pick and --select-line both select: give one of them");
    const QString value = parser.value(kSelectLine);
    // The largest int, 2147483647, has ten digits. Ten digits can also spell 9999999999, so the
    // number is read as a qlonglong and compared before it is narrowed. A value that does not
    // match becomes 0 and fails the same range test.
    const auto match = MatchWhole(QStringLiteral("\\d{1,10}"), value);
    const qlonglong line = match ? value.toLongLong() : 0;
    if (line < 1 || line > std::numeric_limits<int>::max())
        return Invalid(kSelectLine, value, QStringLiteral("give a line of the file as a number from 1, such as 120"));
    options.selectLine = static_cast<int>(line);
    return std::nullopt;
}

// --check reads the files and writes only its report.
std::variant<RenderOptions, QString> ReadCheckOptions(const QCommandLineParser& parser)
{
    // Stops at the first of these options that is set and names it in the message. The column unit
    // is not among them, as it is read below.
    for (const QString& option : {kFormat, kOutput, kSize, kScale, kOrigin, kFit, kPick, kSelectLine, kScaleBar}) {
        if (parser.isSet(option))
            return QStringLiteral("--check writes only its report: give it without --%1").arg(option);
    }
    RenderOptions options;
    options.check = true;
    if (parser.isSet(kColumnUnit)) {
        static const std::pair<QString, ColumnUnit> units[] = {
            {QStringLiteral("display"), ColumnUnit::Display},
            {QStringLiteral("byte"), ColumnUnit::Byte},
            {QStringLiteral("character"), ColumnUnit::Character},
        };
        const QString value = parser.value(kColumnUnit);
        // Searches by the first member of each pair. The comparison is case-sensitive, so "Byte"
        // is refused, whereas FormatNamed takes format names in either case.
        const auto unit = std::ranges::find(units, value, &std::pair<QString, ColumnUnit>::first);
        if (unit == std::end(units))
            return Invalid(kColumnUnit, value, QStringLiteral("the units are display, byte and character"));
        options.columnUnit = unit->second;
    }
    // A check takes one file or more and keeps them in checkInputs, where a render keeps its
    // single file in input.
    options.checkInputs = parser.positionalArguments();
    if (options.checkInputs.isEmpty())
        return QStringLiteral("no scenery file given");
    return options;
}

} // namespace

// Serves both --format values and file name suffixes. The two dump formats are compared here
// without regard to case; other names are left to PictureFormatNamed. A name that neither knows,
// such as an empty suffix, gives nullopt.
std::optional<RenderFormat> FormatNamed(const QString& name)
{
    static const std::pair<QString, RenderFormat> dumps[] = {
        {QStringLiteral("json"), RenderFormat::Json},
        {QStringLiteral("geojson"), RenderFormat::GeoJson},
    };
    for (const auto& [formatName, format] : dumps) {
        if (name.compare(formatName, Qt::CaseInsensitive) == 0)
            return format;
    }
    const std::optional<PictureFormat> picture = PictureFormatNamed(name);
    // Finds the render format by running PictureFormatOf backwards, so the pairing of the two
    // enums is written down in one place only. A new picture format has to join this list as well
    // as that switch.
    for (const RenderFormat format : {RenderFormat::Svg, RenderFormat::Png, RenderFormat::Pdf}) {
        if (picture && PictureFormatOf(format) == picture)
            return format;
    }
    return std::nullopt;
}

std::optional<PictureFormat> PictureFormatOf(RenderFormat format)
{
    switch (format) {
    case RenderFormat::Svg:
        return PictureFormat::Svg;
    case RenderFormat::Png:
        return PictureFormat::Png;
    case RenderFormat::Pdf:
        return PictureFormat::Pdf;
    // The dumps are listed instead of caught by a default, so that a compiler can warn when a new
    // RenderFormat has no case here. They have no picture format and give nullopt.
    case RenderFormat::Json:
    case RenderFormat::GeoJson:
        break;
    }
    return std::nullopt;
}

// The counterpart of ReadRenderOptions: it gives arguments which that function can read back. The
// scale comes back exactly, while the origin is rounded to ten decimals of a second. An unset
// origin is left out, so the default applies again. The format is not written, so on reading it
// follows from the output's name or its default.
QStringList RenderArguments(const RenderOptions& options)
{
    QStringList arguments;
    if (options.origin) {
        arguments << QStringLiteral("--") + kOrigin
                  << OriginToken(options.origin->lat, "NS") + QLatin1Char(',') + OriginToken(options.origin->lon, "EW");
    }
    // The shortest text that reads back as the same double.
    arguments << QStringLiteral("--") + kScale
              << QString::number(options.metresPerPixel, 'g', QLocale::FloatingPointShortest);
    arguments << QStringLiteral("--") + kSize
              << QString::number(options.size.cx) + QLatin1Char('x') + QString::number(options.size.cy);
    if (options.selectLine)
        arguments << QStringLiteral("--") + kSelectLine << QString::number(*options.selectLine);
    if (options.scaleBar)
        arguments << QStringLiteral("--") + kScaleBar;
    // Each layer gets an argument of its own, in list order, because the first one given is drawn
    // lowest.
    for (const QString& layer : options.layers)
        arguments << QStringLiteral("--") + kLayer + QLatin1Char('=') + layer;
    if (!options.output.isEmpty())
        arguments << QStringLiteral("--") + kOutput + QLatin1Char('=') + options.output;
    // A file whose name begins with "-" is no option.
    arguments << QStringLiteral("--") << options.input;
    return arguments;
}

void DescribeRenderOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Reads a scenery source file and writes its model as JSON or GeoJSON, or its map as SVG, "
                       "PNG or PDF; or, with --check, tells what the reader took loosely in the files.\n\n"
                       "Exit status: 0 done (with --check: no problems found), 1 a file cannot be read, 2 a wrong "
                       "command line, 3 the output cannot be written, 4 problems found (with --check)."));
    parser.addHelpOption();
    parser.addVersionOption();
    // An entry with a third string takes a value; --fit, --scale-bar and --check have none and are
    // plain switches. The output option has two names, and asking the parser for the long one also
    // finds a value given with -o.
    parser.addOptions({
        {kFormat,
         QStringLiteral("Output format: json, geojson, svg, png or pdf (default: from the output "
                        "file's extension, else json)."),
         QStringLiteral("FORMAT")},
        {{QStringLiteral("o"), kOutput},
         QStringLiteral("Write to FILE instead of standard output (-). A regular file or a new name gets "
                        "the whole output at once, renamed into place; any other file (a device, a FIFO, a "
                        "terminal, /dev/stdout) is written as it is."),
         QStringLiteral("FILE")},
        {kSize, QStringLiteral("Map size in pixels (default 800x600)."), QStringLiteral("WxH")},
        {kScale, QStringLiteral("Metres per pixel (default 1000)."), QStringLiteral("MPP")},
        {kOrigin,
         QStringLiteral("Position of the top-left pixel, such as N35d41m0s,E139d45m0s (default: the "
                        "file's north-west corner)."),
         QStringLiteral("LAT,LON")},
        {kFit,
         QStringLiteral("Show the whole drawing, centred, at the smallest of the viewer's scales at which it "
                        "fits, as the viewer's whole-drawing view does.")},
        {kPick,
         QStringLiteral("Select the drawing nearest the pixel X,Y before writing, as a click in select "
                        "mode does."),
         QStringLiteral("X,Y")},
        {kSelectLine,
         QStringLiteral("Select the block that holds line N of the file, as an editor counts lines, before "
                        "writing, as the viewer's go to line does."),
         QStringLiteral("N")},
        {kScaleBar, QStringLiteral("Draw the viewer's scale bar at the map's bottom left.")},
        {kLayer,
         QStringLiteral("Draw FILE, a vector or georeferenced raster file that GDAL reads, under the map as a "
                        "reference layer; repeat for more, the first lowest. A layer that cannot be drawn is a "
                        "file that cannot be read. The json and geojson dumps leave the layers out."),
         QStringLiteral("FILE")},
        {kCheck,
         QStringLiteral("Only read the files, one or more, and write each problem the reader meets as "
                        "FILE:LINE:COLUMN: warning: MESSAGE [KIND] on standard output, with a summary of "
                        "each file on the error stream. Lines and columns count from 1. Control characters in names "
                        "and words are written out, as \\x1b.")},
        {kColumnUnit,
         QStringLiteral("How --check counts columns: display (the default, as GCC does: a tab to the next "
                        "multiple of 8, a wide character such as a full-width digit as 2; what Emacs and "
                        "Vim's %v read), byte (Vim's %c) or character (VS Code)."),
         QStringLiteral("UNIT")},
    });
    // This only describes the argument in the help text. How many files are allowed is decided by
    // ReadRenderOptions and ReadCheckOptions.
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The scenery source file to read."));
}

std::variant<RenderOptions, QString> ReadRenderOptions(const QCommandLineParser& parser)
{
    // Comes first because a check has rules of its own: it allows several files and refuses
    // options that a render accepts.
    if (parser.isSet(kCheck))
        return ReadCheckOptions(parser);
    if (parser.isSet(kColumnUnit))
        return QStringLiteral("--%1 goes with --check").arg(kColumnUnit);
    RenderOptions options;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return files.isEmpty() ? QStringLiteral("no scenery file given") : QStringLiteral("give one scenery file only");
    options.input = files.front();
    // The output is stored before the readers run, since ReadFormat takes the format from its name
    // when --format is not given.
    if (parser.isSet(kOutput)) {
        options.output = parser.value(kOutput);
        if (options.output.isEmpty())
            return QStringLiteral("the output file name is empty");
    }
    // ReadSize must come before ReadPick, which tests the pixel against the size, and ReadPick
    // before ReadSelectLine, which refuses a second selection. When several options are wrong,
    // this order also decides which one is reported.
    for (const auto read : {ReadSize, ReadScale, ReadOrigin, ReadFit, ReadPick, ReadSelectLine, ReadFormat}) {
        if (auto error = read(parser, options))
            return *error;
    }
    options.scaleBar = parser.isSet(kScaleBar);
    options.layers = parser.values(kLayer);
    return options;
}

// ReadRenderOptions does not fail on an output name without a known format; it leaves
// options.format empty, and this is the message for that case.
QString UntoldFormatMessage(const RenderOptions& options)
{
    return QStringLiteral("cannot tell the format from the name '%1': give --format").arg(VisibleText(options.output));
}

// Call it only when selectLine is set, as it is dereferenced without a check. The message has the
// same form as the one ReadSelectLine gives for a bad number, but this limit depends on the file's
// line count, which the caller passes in.
QString LinePastTheEndMessage(const RenderOptions& options, int lineCount)
{
    return Invalid(kSelectLine, QString::number(*options.selectLine),
                   QStringLiteral("%1 has %2 lines").arg(VisibleText(options.input), QString::number(lineCount)));
}
