// daltrix-render: reads a scenery source file with the viewer's model and writes
// the model as JSON or GeoJSON, or the map, drawn as the view draws it, as SVG,
// PNG or PDF.

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "export/DeviceStreamBuffer.h"
#include "export/MapExport.h"
#include "export/OutputFile.h"
#include "framework/core/File.h"
#include "framework/qt/PathText.h"
#include "framework/qt/VisibleMessages.h"
#include "framework/qt/VisibleQString.h"
#include "layers/ReferenceLayer.h"
#include "map/DrawingBounds.h"
#include "map/MapPlacement.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixVersion.h"
#include "tools/render/GeoJsonDump.h"
#include "tools/render/JsonDump.h"
#include "tools/render/ProblemReport.h"
#include "tools/render/RenderOptions.h"

namespace {

constexpr int kCannotRead = 1;
constexpr int kBadCommandLine = 2;
constexpr int kCannotWrite = 3;
constexpr int kProblemsFound = 4;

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
    return QStringLiteral("cannot open %1: %2").arg(VisibleText(input), QString::fromStdString(error.message()));
}

// The format that the output's name does not tell is the last mistake told; an
// input that cannot be opened comes before it.
int FailForTheFormat(const RenderOptions& options)
{
    CFile input;
    std::error_code error;
    if (!input.Open(TextToPath(options.input), error))
        return Fail(kCannotRead, CannotOpenMessage(options.input, error));
    return Fail(kBadCommandLine, UntoldFormatMessage(options));
}

// Without a drawing to fit, --fit leaves the map where it opens.
CMapPlacement PlacementFor(const CDaltrixDoc& doc, const RenderOptions& options)
{
    CMapPlacement placement{0.0, 0.0, options.metresPerPixel};
    if (options.origin) {
        placement.m_originLat = options.origin->lat;
        placement.m_originLon = options.origin->lon;
    } else {
        doc.GetOrigin(placement.m_originLat, placement.m_originLon);
    }
    if (options.fit)
        ShowWholeDrawing(doc.GetContents(), placement, options.size);
    return placement;
}

// The document of the run, which each open empties first. It is never freed:
// the system takes back its memory at exit at once, where freeing every object
// and table would cost the run time after its last output; and it stays
// reachable to the end, so that a leak check finds nothing to tell.
CDaltrixDoc& RunDocument()
{
    static CDaltrixDoc* const doc = new CDaltrixDoc;
    return *doc;
}

// Reads each file and tells its problems; a file that cannot be read does not
// keep the others from being checked.
int CheckFiles(const QStringList& files, ColumnUnit columnUnit)
{
    bool unreadable = false;
    bool problemsFound = false;
    CDaltrixDoc& doc = RunDocument();
    for (const QString& file : files) {
        if (!doc.OnOpenDocument(TextToPath(file))) {
            Tell(CannotOpenMessage(file, doc.GetOpenError()));
            unreadable = true;
            continue;
        }
        for (const CReadProblem& problem : doc.GetProblems().Kept())
            std::printf("%s\n", WarningLine(file, problem, columnUnit).toLocal8Bit().constData());
        Tell(ProblemSummary(file, doc.GetProblems()));
        problemsFound = problemsFound || !doc.GetProblems().IsEmpty();
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail(kCannotWrite, QStringLiteral("cannot write the standard output"));
    if (unreadable)
        return kCannotRead;
    return problemsFound ? kProblemsFound : 0;
}

// The reference layers of the options, or the text of the first that cannot
// be opened.
std::variant<std::vector<std::unique_ptr<CReferenceLayer>>, QString> OpenLayers(const RenderOptions& options)
{
    std::vector<std::unique_ptr<CReferenceLayer>> layers;
    for (const QString& path : options.layers) {
        LayerOpening opening = OpenReferenceLayer(TextToPath(path));
        if (!opening.layer)
            return QString::fromStdString(TellLayerReason(opening.reason, EnglishLayerProblems()));
        layers.push_back(std::move(opening.layer));
    }
    return layers;
}

// The map with its layers, drawn whole before a byte of it is written: a
// picture that lacks a layer is written nowhere. False with the reason of a
// layer that could not be drawn, or with none when the device failed.
bool WritePictureWithLayers(QIODevice& device, const CDaltrixDoc& doc, const CMapPlacement& placement,
                            const RenderOptions& options, const std::vector<std::unique_ptr<CReferenceLayer>>& layers,
                            QString& layerError)
{
    std::vector<LayerDrawing> shown;
    for (const auto& layer : layers)
        shown.push_back({.layer = layer.get()});
    std::vector<LayerReason> errors;
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    const bool drawn = WriteMapPicture(picture, *PictureFormatOf(*options.format), doc, placement, options.size,
                                       options.scaleBar, {.shown = shown, .errors = &errors});
    if (!errors.empty()) {
        layerError = QString::fromStdString(TellLayerReason(errors.front(), EnglishLayerProblems()));
        return false;
    }
    return drawn && device.write(picture.data()) == picture.size();
}

bool WriteFormat(QIODevice& device, const CDaltrixDoc& doc, const CMapPlacement& placement,
                 const RenderOptions& options)
{
    switch (*options.format) {
    case RenderFormat::Json:
        return WriteThroughStream(device, [&](std::ostream& out) { WriteJson(out, doc); });
    case RenderFormat::GeoJson:
        return WriteThroughStream(device, [&](std::ostream& out) { WriteGeoJson(out, doc); });
    default:
        return WriteMapPicture(device, *PictureFormatOf(*options.format), doc, placement, options.size,
                               options.scaleBar);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    WriteQtMessagesVisibly();
    // The arguments as Qt would read them, all of them the tool's: Qt gets only
    // the program's name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    int qtArgc = 1;
    // The scale bar's label needs Qt's fonts, and they need a GUI application
    // with a platform: the one without a screen, as the tool writes only files.
    // Starting one takes time and may report on the error stream, so only a run
    // that may draw the bar starts it.
    const std::unique_ptr<QCoreApplication> app = [&]() -> std::unique_ptr<QCoreApplication> {
        if (!arguments.mid(0, arguments.indexOf(QStringLiteral("--"))).contains(QStringLiteral("--scale-bar")))
            return std::make_unique<QCoreApplication>(qtArgc, argv);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(qtArgc, argv);
    }();
    QCoreApplication::setApplicationName(QStringLiteral("daltrix-render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DALTRIX_VERSION));

    QCommandLineParser parser;
    DescribeRenderOptions(parser);
    if (!parser.parse(arguments))
        return Fail(kBadCommandLine, VisibleText(parser.errorText()));
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const auto read = ReadRenderOptions(parser);
    if (const auto* error = std::get_if<QString>(&read))
        return Fail(kBadCommandLine, *error);
    const RenderOptions& options = std::get<RenderOptions>(read);
    if (options.check)
        return CheckFiles(options.checkInputs, options.columnUnit);
    if (!options.format)
        return FailForTheFormat(options);

    CDaltrixDoc& doc = RunDocument();
    if (!doc.OnOpenDocument(TextToPath(options.input)))
        return Fail(kCannotRead, CannotOpenMessage(options.input, doc.GetOpenError()));
    // Whether the line lies within the file is known only once it is read.
    const int lastEditorLine = doc.GetEditorLines().EditorLine(doc.GetLinesRead());
    if (options.selectLine && *options.selectLine > lastEditorLine)
        return Fail(kBadCommandLine, LinePastTheEndMessage(options, lastEditorLine));
    // A file read whole is no failure, but one without a single object may well
    // be the wrong file.
    if (doc.GetObjects().empty())
        Tell(VisibleText(options.input) + QStringLiteral(": no drawing found"));
    const CMapPlacement placement = PlacementFor(doc, options);
    if (options.pick) {
        // A click in select mode, as the view takes it.
        const GeoPosition clicked = placement.PixelToGeo(options.pick->x(), options.pick->y());
        doc.SelectNearest(clicked.lat, clicked.lon);
    }
    if (options.selectLine && doc.SelectLine(doc.GetEditorLines().ReaderLine(*options.selectLine)) == nullptr)
        Tell(QStringLiteral("%1: line %2 comes before the first RefPoint line: nothing is selected")
                 .arg(VisibleText(options.input), QString::number(*options.selectLine)));

    const bool drawsLayers = PictureFormatOf(*options.format) && !options.layers.isEmpty();
    auto layers = drawsLayers ? OpenLayers(options) : std::vector<std::unique_ptr<CReferenceLayer>>{};
    if (const auto* error = std::get_if<QString>(&layers))
        return Fail(kCannotRead, *error);

    COutputFile output(options.output);
    QString layerError;
    const auto write = [&](QIODevice& device) {
        if (!drawsLayers)
            return WriteFormat(device, doc, placement, options);
        return WritePictureWithLayers(device, doc, placement, options,
                                      std::get<std::vector<std::unique_ptr<CReferenceLayer>>>(layers), layerError);
    };
    if (!output.Open() || !write(output.Device()) || !output.Commit()) {
        if (!layerError.isEmpty())
            return Fail(kCannotRead, VisibleText(layerError));
        return Fail(
            kCannotWrite,
            QStringLiteral("cannot write %1: %2").arg(VisibleText(output.Name()), VisibleText(output.ErrorString())));
    }
    return 0;
}
