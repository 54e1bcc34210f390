/*
 * Lists the reference layers in a tree widget and turns the user's actions on them into signals
 * that carry layer indexes; the pane itself changes no layer. ShowLayers rebuilds the rows from a
 * list ordered lowest first, so rows run the other way and LayerOfRow converts between the two.
 * While it fills, m_filling mutes the check box signal. UpdateButtons follows the current row, and
 * the button handlers count on it, as they read CurrentLayer without testing it.
 */
#include "app/frame/LayersPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "res/DaltrixResources.h"

namespace {

enum Column { kNameColumn, kOpacityColumn, kReasonColumn };

} // namespace

// The texts are held by reference, so they must outlive the pane. The widgets start without a
// parent: the layouts hand them to the inner widget, and setWidget hands that to the dock.
CLayersPane::CLayersPane(const CLayersTexts& texts, QWidget* parent)
    : QDockWidget(texts.title, parent), m_texts(texts), m_list(new QTreeWidget), m_up(new QPushButton(texts.moveUp)),
      m_down(new QPushButton(texts.moveDown)), m_remove(new QPushButton(texts.remove)),
      m_showExtent(new QPushButton(texts.showExtent))
{
    // QMainWindow's saveState and restoreState know a dock by its object name, so changing it
    // loses a saved place.
    setObjectName(QStringLiteral("layers"));
    m_list->setAccessibleName(texts.title);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({texts.nameHeader, texts.opacityHeader, texts.reasonHeader});
    m_list->header()->setStretchLastSection(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_up, m_down, m_remove, m_showExtent})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    setWidget(pane);

    // itemChanged comes for a change to an item's text, tool tip or check state alike, whether
    // made by code or by the user, hence both tests.
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_filling && column == kNameColumn)
            emit ShownChosen(LayerOfRow(m_list->indexOfTopLevelItem(item)), item->checkState(column) == Qt::Checked);
    });
    connect(m_list, &QTreeWidget::currentItemChanged, this, &CLayersPane::UpdateButtons);
    // Dereferencing needs a current layer; UpdateButtons keeps these buttons disabled without one.
    connect(m_up, &QPushButton::clicked, this, [this] { emit MoveChosen(*CurrentLayer(), +1); });
    connect(m_down, &QPushButton::clicked, this, [this] { emit MoveChosen(*CurrentLayer(), -1); });
    connect(m_remove, &QPushButton::clicked, this, [this] { emit RemoveChosen(*CurrentLayer()); });
    connect(m_showExtent, &QPushButton::clicked, this, [this] { emit ShowExtentChosen(*CurrentLayer()); });
    UpdateButtons();
}

void CLayersPane::ShowLayers(const std::vector<Row>& layers, std::optional<int> current)
{
    m_filling = true;
    m_list->clear();
    // The topmost layer heads the list, as it lies over the others.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        auto* row = new QTreeWidgetItem(m_list, {layer->name, QString(), layer->reason});
        row->setToolTip(kNameColumn, layer->choice.path);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(kNameColumn, layer->choice.shown ? Qt::Checked : Qt::Unchecked);
        // Other layers, and rasters that could not be opened, keep an empty opacity cell.
        if (!layer->raster)
            continue;
        auto* opacity = new QSpinBox;
        opacity->setRange(0, 100);
        opacity->setSuffix(QStringLiteral(" %"));
        opacity->setValue(layer->choice.opacityPercent);
        opacity->setAccessibleName(m_texts.opacityHeader);
        // Of three layers the first pass has rend() - layer = 3 and so index 2, the last pass
        // index 0.
        const int index = static_cast<int>(layers.rend() - layer) - 1;
        // Connected only after setValue, so filling in the stored opacity emits nothing; m_filling
        // is not tested here.
        connect(opacity, &QSpinBox::valueChanged, this,
                [this, index](int percent) { emit OpacityChosen(index, percent); });
        m_list->setItemWidget(row, kOpacityColumn, opacity);
    }
    m_list->resizeColumnToContents(kNameColumn);
    m_filling = false;
    if (!layers.empty()) {
        // Without a current layer the topmost is taken. An index past the end is pulled back:
        // after the top one of three layers is removed, 2 becomes 1. LayerOfRow is its own
        // inverse, so it also gives the row of a layer.
        const int layer = std::clamp(current.value_or(static_cast<int>(layers.size()) - 1), 0,
                                     static_cast<int>(layers.size()) - 1);
        m_list->setCurrentItem(m_list->topLevelItem(LayerOfRow(layer)));
    }
    UpdateButtons();
}

int CLayersPane::RowCount() const
{
    return m_list->topLevelItemCount();
}

// Rows and layers count from opposite ends, so the one turns into the other.
int CLayersPane::LayerOfRow(int row) const
{
    return RowCount() - 1 - row;
}

std::optional<int> CLayersPane::CurrentLayer() const
{
    // With no current item the index is -1.
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0)
        return std::nullopt;
    return LayerOfRow(row);
}

void CLayersPane::UpdateButtons()
{
    const std::optional<int> layer = CurrentLayer();
    // Of three layers, layer 2 cannot go up and layer 0 cannot go down.
    m_up->setEnabled(layer && *layer < RowCount() - 1);
    m_down->setEnabled(layer && *layer > 0);
    m_remove->setEnabled(layer.has_value());
    // A layer with a reason was not opened, so it has no extent to show.
    m_showExtent->setEnabled(layer && m_list->currentItem()->text(kReasonColumn).isEmpty());
}
