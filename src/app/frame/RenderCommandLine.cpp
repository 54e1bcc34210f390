/*
 * Spells the map as shown as a daltrix-render command for a POSIX shell. RenderCommandLine fills a
 * RenderOptions, RenderArguments turns that into arguments, and ShellQuoted quotes each one before
 * they are joined with spaces.
 */
#include "app/frame/RenderCommandLine.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "layers/ReferenceLayer.h"
#include "model/document/DaltrixDoc.h"
#include "tools/render/RenderOptions.h"

namespace {

const QString kProgram = QStringLiteral("daltrix-render");

} // namespace

QString RenderCommandLine(const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size,
                          std::span<const LayerDrawing> layers)
{
    RenderOptions options;
    options.input = QFile::decodeName(QByteArray::fromStdString(doc.GetPathName()));
    // The name carries no folder: /maps/town.txt gives town.png.
    options.output = QFileInfo(options.input).completeBaseName() + QStringLiteral(".png");
    options.origin = GeoPosition{placement.m_originLat, placement.m_originLon};
    options.metresPerPixel = placement.m_metresPerPixel;
    options.size = size;
    // --select-line takes the line as an editor counts it, as the window shows it.
    if (doc.GetSelected() != nullptr)
        options.selectLine = doc.GetEditorLines().EditorLine(doc.GetSelectedLine());
    options.scaleBar = true;
    for (const LayerDrawing& layer : layers)
        options.layers.append(QFile::decodeName(QByteArray::fromStdString(layer.layer->GetPath())));
    // The program name goes in unquoted, as it has only plain characters.
    QStringList words{kProgram};
    for (const QString& argument : RenderArguments(options))
        words.append(ShellQuoted(argument));
    return words.join(QLatin1Char(' '));
}

QString ShellQuoted(const QString& argument)
{
    // Built once and kept for later calls. It asks for at least one character, so an empty
    // argument is quoted and not lost.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(argument).hasMatch())
        return argument;
    QString quoted = argument;
    // A single quote cannot stand within single quotes, so the quoting is closed, an escaped quote
    // added and the quoting opened again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
