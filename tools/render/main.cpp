// daltrix-render: reads a scenery source file with the viewer's model and writes
// the model as JSON or GeoJSON, or the map, drawn as the view draws it, as SVG,
// PNG or PDF.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <ostream>

#include "DaltrixDoc.h"
#include "DeviceStreamBuffer.h"
#include "GeoJsonDump.h"
#include "JsonDump.h"
#include "MapExport.h"
#include "MapPlacement.h"
#include "OutputTarget.h"
#include "RenderOptions.h"
#include "StdioFile.h"

namespace {

constexpr int kCannotReadOrWrite = 1;
constexpr int kBadCommandLine = 2;

// On the error stream, after the program's name.
void Tell(const QString& message)
{
    std::fprintf(stderr, "daltrix-render: %s\n", message.toLocal8Bit().constData());
}

int Fail(int status, const QString& message)
{
    Tell(message);
    return status;
}

QString CannotOpenMessage(const QString& input, const std::error_code& error)
{
    return QStringLiteral("cannot open %1: %2").arg(input, QString::fromStdString(error.message()));
}

// The format that the output's name does not tell is the last mistake told; an
// input that cannot be opened comes before it.
int FailForTheFormat(const RenderOptions& options)
{
    CStdioFile input;
    std::error_code error;
    if (!input.Open(QFile::encodeName(options.input).toStdString(), error))
        return Fail(kCannotReadOrWrite, CannotOpenMessage(options.input, error));
    return Fail(kBadCommandLine, UntoldFormatMessage(options));
}

CMapPlacement PlacementFor(const CDaltrixDoc& doc, const RenderOptions& options)
{
    CMapPlacement placement{0.0, 0.0, options.metresPerPixel};
    if (options.origin) {
        placement.m_originLat = options.origin->lat;
        placement.m_originLon = options.origin->lon;
    } else {
        doc.GetOrigin(placement.m_originLat, placement.m_originLon);
    }
    return placement;
}

template <typename Writer>
bool WriteText(QIODevice& device, Writer write)
{
    DeviceStreamBuffer buffer(device);
    std::ostream out(&buffer);
    write(out);
    out.flush();
    return out.good();
}

bool WriteFormat(QIODevice& device, const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size,
                 RenderFormat format)
{
    switch (format) {
    case RenderFormat::Json:
        return WriteText(device, [&](std::ostream& out) { WriteJson(out, doc); });
    case RenderFormat::GeoJson:
        return WriteText(device, [&](std::ostream& out) { WriteGeoJson(out, doc); });
    case RenderFormat::Svg:
        return WriteText(device, [&](std::ostream& out) { WriteSvg(out, doc, placement, size); });
    case RenderFormat::Png:
        return WritePng(device, doc, placement, size);
    case RenderFormat::Pdf:
        return WritePdf(device, doc, placement, size);
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("daltrix-render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DALTRIX_VERSION));

    QCommandLineParser parser;
    DescribeRenderOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return Fail(kBadCommandLine, parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const auto read = ReadRenderOptions(parser);
    if (const auto* error = std::get_if<QString>(&read))
        return Fail(kBadCommandLine, *error);
    const RenderOptions& options = std::get<RenderOptions>(read);
    if (!options.format)
        return FailForTheFormat(options);

    CDaltrixDoc doc;
    if (!doc.OnOpenDocument(QFile::encodeName(options.input).toStdString()))
        return Fail(kCannotReadOrWrite, CannotOpenMessage(options.input, doc.GetOpenError()));
    // A file read whole is no failure, but one without a single object may well
    // be the wrong file.
    if (doc.m_objects.empty())
        Tell(QStringLiteral("%1: no drawing found").arg(options.input));
    const CMapPlacement placement = PlacementFor(doc, options);
    if (options.pick) {
        // A click in select mode, as the view takes it.
        const GeoPosition clicked = placement.PixelToGeo(options.pick->x(), options.pick->y());
        doc.SelectNearest(clicked.lat, clicked.lon);
    }

    OutputTarget output(options.output);
    if (!output.Open() || !WriteFormat(output.Device(), doc, placement, options.size, *options.format)
        || !output.Commit())
        return Fail(kCannotReadOrWrite, QStringLiteral("cannot write %1: %2").arg(output.Name(), output.ErrorString()));
    return 0;
}
