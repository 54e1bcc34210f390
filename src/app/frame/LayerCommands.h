#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

#include "app/frame/ReferenceLayers.h"

class CDaltrixDoc;
class CDaltrixView;
class CFrameWnd;
class CLayersPane;
class QSettings;

// The reference layers of the shown file: added through the open dialog or the
// command line, changed in the layers pane, drawn by the view under the
// document, and kept for the file in the user's settings, which give them back
// when the file opens again. A file not yet saved keeps none.
class CLayerCommands : public QObject {
    Q_OBJECT
public:
    CLayerCommands(CFrameWnd& frame, CDaltrixDoc& doc, CDaltrixView& view, CLayersPane& pane, QSettings* profile);

    void OnFileAddLayer();
    // Adds the files as layers, each over those before it.
    void AddLayers(const QStringList& paths);
    // The document shows another file, or none: the layers kept for it.
    void OnAnotherFile();

    const CReferenceLayers& GetLayers() const { return m_layers; }
    // The view lets go of the layers, waiting for a picture being drawn of
    // them, before any of them goes.
    void ReleaseLayers();

private:
    // The pane and the view show the layers as they are, with the layer at
    // current the pane's current one.
    void Show(std::optional<int> current);
    // The settings keep the layers for the shown file.
    void Keep();
    void Changed(std::optional<int> current);
    // A row's check box or spin box tells of its own change: the view draws it
    // and the settings keep it, and the rows stay, as filling them again would
    // delete the control while it tells.
    void Redrawn();

    CFrameWnd& m_frame;
    CDaltrixDoc& m_doc;
    CDaltrixView& m_view;
    CLayersPane& m_pane;
    QSettings* m_profile;
    CReferenceLayers m_layers;
};
