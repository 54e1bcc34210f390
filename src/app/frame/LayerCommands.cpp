/*
 * Keeps the layer list, the view, the pane and the settings in step. A change to the list ends in
 * Changed, which refills the pane, or in Redrawn, which leaves its rows alone; both hand the
 * drawings to the view and write the settings. When the document shows another file, OnAnotherFile
 * loads that file's list instead. Before layers are destroyed, the view has to release them.
 */
#include "app/frame/LayerCommands.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>

#include "app/frame/LayerSettings.h"
#include "app/frame/LayersPane.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "layers/ReferenceLayer.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "view/DaltrixView.h"

namespace {

// The kinds of file the layers are mostly made of; every other file GDAL reads
// goes through the filter of all files.
const QString kLayerPatterns = QStringLiteral(
    "*.tif *.tiff *.vrt *.png *.jpg *.jpeg *.mbtiles *.geojson *.json *.gpx *.kml *.kmz *.shp *.gpkg *.osm *.pbf");

} // namespace

CLayerCommands::CLayerCommands(CFrameWnd& frame, CDaltrixDoc& doc, CDaltrixView& view, CLayersPane& pane,
                               QSettings* profile)
    : m_frame(frame), m_doc(doc), m_view(view), m_pane(pane), m_profile(profile)
{
    connect(&pane, &CLayersPane::ShownChosen, this, [this](int layer, bool shown) {
        m_layers.SetShown(layer, shown);
        Redrawn();
    });
    connect(&pane, &CLayersPane::OpacityChosen, this, [this](int layer, int percent) {
        m_layers.SetOpacity(layer, percent);
        Redrawn();
    });
    connect(&pane, &CLayersPane::MoveChosen, this, [this](int layer, int by) {
        m_layers.Move(layer, by);
        // The moved layer stays the current one. The clamp covers a move past either end: of three
        // layers, layer 2 moved by 1 gives 3, which becomes 2.
        Changed(std::clamp(layer + by, 0, m_layers.Count() - 1));
    });
    connect(&pane, &CLayersPane::RemoveChosen, this, [this](int layer) {
        // The view must let go before Remove destroys the layer; Changed then gives it those that
        // remain.
        ReleaseLayers();
        m_layers.Remove(layer);
        Changed(layer);
    });
    connect(&pane, &CLayersPane::ShowExtentChosen, this, [this](int layer) {
        // Layer may give null, and then the map stays where it is.
        if (const CReferenceLayer* shown = m_layers.Layer(layer))
            m_view.ShowLayerExtent(shown->GetExtent());
    });
}

void CLayerCommands::OnFileAddLayer()
{
    const CResources& resources = m_frame.GetResources();
    QFileDialog dialog(&m_frame, resources.LoadString(IDS_ADD_LAYER_CAPTION));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(QStringList{resources.LoadString(IDS_LAYER_FILTER) + QStringLiteral(" (") + kLayerPatterns
                                          + QStringLiteral(")"),
                                      resources.LoadString(AFX_IDS_ALLFILTER) + QStringLiteral(" (*)")});
    if (dialog.exec() == QDialog::Accepted)
        AddLayers(dialog.selectedFiles());
}

void CLayerCommands::AddLayers(const QStringList& paths)
{
    // Going on with no paths would write the settings and open the pane though nothing was added.
    if (paths.isEmpty())
        return;
    for (const QString& path : paths)
        m_layers.Add(path);
    // The layer added last lies on top and becomes the current one.
    Changed(m_layers.Count() - 1);
    m_pane.show();
}

void CLayerCommands::OnAnotherFile()
{
    // The document must already carry the new path here, as it is the key the layers are kept
    // under. Keep decodes it in the same way, so that the keys match.
    const std::string& path = m_doc.GetPathName();
    // Replace drops the former file's layers, so the view releases them first.
    ReleaseLayers();
    m_layers.Replace(m_profile && !path.empty() ? LayerSettings::Read(*m_profile, QFile::decodeName(path.c_str()))
                                                : std::vector<CLayerChoice>{});
    // Show rather than Changed: these layers come from the settings, and writing them back would
    // move the file to the front of those remembered.
    Show(std::nullopt);
    if (m_layers.Count() > 0)
        m_pane.show();
}

void CLayerCommands::ReleaseLayers()
{
    m_view.SetLayers({});
}

void CLayerCommands::Show(std::optional<int> current)
{
    m_view.SetLayers(m_layers.Drawings());
    m_pane.ShowLayers(m_layers.Rows(), current);
}

void CLayerCommands::Keep()
{
    // Without a profile or a path there is no place to keep the layers, and they last only as long
    // as the list in memory.
    if (m_profile && !m_doc.GetPathName().empty())
        LayerSettings::Write(*m_profile, QFile::decodeName(m_doc.GetPathName().c_str()), m_layers.Choices());
}

void CLayerCommands::Redrawn()
{
    m_view.SetLayers(m_layers.Drawings());
    Keep();
}

void CLayerCommands::Changed(std::optional<int> current)
{
    Show(current);
    Keep();
}
