#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "export/MapExport.h"
#include "framework/core/DC.h"
#include "map/MapPlacement.h"
#include "model/format/TextColumns.h"
#include "model/scenery/Geo.h"

class QCommandLineParser;

enum class RenderFormat { Json, GeoJson, Svg, Png, Pdf };

// What one run of the tool is asked to do.
struct RenderOptions {
    // --check: the files are only read, and their problems told.
    bool check = false;
    QStringList checkInputs;
    // --column-unit: how --check counts the columns it tells.
    ColumnUnit columnUnit = ColumnUnit::Display;
    QString input;
    QString output = QStringLiteral("-"); // "-": standard output
    // None when the output's name tells no format and --format is not given.
    std::optional<RenderFormat> format = RenderFormat::Json;
    CSize size{800, 600};
    double metresPerPixel = CMapPlacement::kStartMetresPerPixel;
    std::optional<GeoPosition> origin; // none: the document's north-west corner
    // The whole drawing at its fitting scale, as the viewer's whole-drawing view
    // places it, in place of the origin and the scale.
    bool fit = false;
    std::optional<QPoint> pick;
    // The block that holds this line is selected, as the viewer's go to line does.
    std::optional<int> selectLine;
    // A map gets the viewer's scale bar at its bottom left.
    bool scaleBar = false;
    // --layer: the reference layers a map shows under the scenery, the first
    // lowest; the dumps are the scenery's alone.
    QStringList layers;
};

// The largest surface drawn: a side is at most 32767 units (the range of the
// painting engines' coordinates) and an image at most 64 Mi pixels (256 MiB).
inline constexpr int kMaxSide = 32767;
inline constexpr long long kMaxPixels = 64LL * 1024 * 1024;

// The format of that name, in any case, such as "png" or "PDF"; none for a name
// that is no format's.
std::optional<RenderFormat> FormatNamed(const QString& name);

// The picture format a map format is written in; none for the dumps.
std::optional<PictureFormat> PictureFormatOf(RenderFormat format);

// The arguments that ask the tool for the map of these options: --origin (when
// the options have one), --scale, --size, --select-line when one is given,
// --scale-bar when asked for, --layer for each layer, --output when there is one, and last "--" and the
// input. Read back, they give these options, the origin to a ten-billionth of a
// second of arc.
QStringList RenderArguments(const RenderOptions& options);

// Adds the tool's options, help and version to the parser.
void DescribeRenderOptions(QCommandLineParser& parser);

// Reads and checks the values of a parsed command line. Gives the options, or
// the message for the first value that is wrong: the file count, then the
// output's name, --size, --scale, --origin, --fit, --pick, --select-line and
// --format.
std::variant<RenderOptions, QString> ReadRenderOptions(const QCommandLineParser& parser);

// What to say when the format is none: only after every other mistake, an input
// that cannot be opened included, since giving --format would not mend those.
QString UntoldFormatMessage(const RenderOptions& options);

// What to say when --select-line names a line past the end of the file.
QString LinePastTheEndMessage(const RenderOptions& options, int lineCount);
