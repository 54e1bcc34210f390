#include "app/frame/ViewPicture.h"

#include <QFileInfo>
#include <filesystem>

#include "export/MapExport.h"
#include "export/OutputFile.h"
#include "framework/qt/PathText.h"
#include "framework/qt/Resources.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"

namespace {

// The same file whatever the name: a link to it or another hard link of it
// counts, since the picture would take its place.
bool IsTheDocumentsFile(const QString& path, const CDaltrixDoc& doc)
{
    if (doc.GetPathName().empty())
        return false;
    std::error_code error;
    return std::filesystem::equivalent(TextToPath(path), doc.GetPathName(), error);
}

} // namespace

std::optional<QString> SaveViewPicture(const QString& path, const CDaltrixDoc& doc, const CMapPlacement& placement,
                                       CSize size, std::span<const LayerDrawing> layers, const CResources& resources)
{
    const std::optional<PictureFormat> format = PictureFormatNamed(QFileInfo(path).suffix());
    if (!format)
        return resources.LoadString(IDS_PICTURE_FORMAT_UNKNOWN);
    if (IsTheDocumentsFile(path, doc))
        return resources.LoadString(IDS_PICTURE_OVER_SHOWN_FILE);
    COutputFile output(path);
    std::vector<LayerReason> layerErrors;
    if (!output.Open()
        || !WriteMapPicture(output.Device(), *format, doc, placement, size, true, {layers, &layerErrors}))
        return output.ErrorString();
    // The file left uncommitted goes, so no picture lacks a layer.
    if (!layerErrors.empty())
        return QString::fromStdString(TellLayerReason(layerErrors.front(), LayersTexts().reasons));
    if (!output.Commit())
        return output.ErrorString();
    return std::nullopt;
}
