#pragma once

#include <QDockWidget>
#include <optional>
#include <vector>

#include "app/frame/LayerChoice.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct CLayersTexts;

// The reference layers of the shown file, a row each, the topmost first: the
// layer's name with a check box that shows or hides it, a raster's opacity, and
// why a layer cannot be drawn. Under the list the current layer moves up or
// down, is removed, or has its whole extent shown. Indexes are the layers'
// places in the drawing, the lowest 0.
class CLayersPane : public QDockWidget {
    Q_OBJECT
public:
    // A layer as its row shows it; reason is empty for a layer that is drawn.
    struct Row {
        CLayerChoice choice;
        QString name;
        bool raster = false;
        QString reason;
    };

    CLayersPane(const CLayersTexts& texts, QWidget* parent);

    // The rows of the layers, lowest first, in place of those shown; the layer
    // at current stays current.
    void ShowLayers(const std::vector<Row>& layers, std::optional<int> current = std::nullopt);
    int RowCount() const;
    // The current row's layer; none when there are no layers.
    std::optional<int> CurrentLayer() const;

signals:
    void ShownChosen(int layer, bool shown);
    void OpacityChosen(int layer, int percent);
    // The layer goes one place up (+1) or down (-1) in the drawing.
    void MoveChosen(int layer, int by);
    void RemoveChosen(int layer);
    void ShowExtentChosen(int layer);

private:
    int LayerOfRow(int row) const;
    void UpdateButtons();

    const CLayersTexts& m_texts;
    QTreeWidget* m_list;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_remove;
    QPushButton* m_showExtent;
    // Rows are filled without telling of changes the user did not make.
    bool m_filling = false;
};
