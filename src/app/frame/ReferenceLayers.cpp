/*
 * Keeps the user's layer choices together with the layers opened from them, in drawing order, so
 * that an index is a place in m_entries. Replace and Add open files through Open; the other
 * changes only touch the entries. Choices, Rows and Drawings build fresh lists from the entries
 * for storing, for the pane and for the map, so callers fetch them again after a change.
 */
#include "app/frame/ReferenceLayers.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "layers/ReferenceLayer.h"
#include "res/DaltrixResources.h"

// layer is null when the file could not be opened, and reason then tells why; choice is kept
// either way.
struct CReferenceLayers::Entry {
    CLayerChoice choice;
    std::unique_ptr<CReferenceLayer> layer;
    QString reason;
};

// Defined here because destroying the vector needs the complete Entry and CReferenceLayer, which
// the header only declares.
CReferenceLayers::CReferenceLayers() = default;
CReferenceLayers::~CReferenceLayers() = default;

CReferenceLayers::Entry CReferenceLayers::Open(const CLayerChoice& choice)
{
    LayerOpening opening = OpenReferenceLayer(QFile::encodeName(choice.path).toStdString());
    // Has to be worked out before the return moves opening.layer away.
    const QString reason = opening.layer
        ? QString()
        : QString::fromStdString(TellLayerReason(opening.reason, LayersTexts().reasons));
    return {choice, std::move(opening.layer), reason};
}

void CReferenceLayers::Replace(const std::vector<CLayerChoice>& choices)
{
    // Destroys the layers held so far, so pointers got from Drawings or Layer must no longer be
    // used.
    m_entries.clear();
    for (const CLayerChoice& choice : choices)
        m_entries.push_back(Open(choice));
}

void CReferenceLayers::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Paths are compared as text: absoluteFilePath does not resolve symbolic links, so a file
    // reached through a link counts as another one.
    if (std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.choice.path == absolute; }))
        return;
    m_entries.push_back(Open(CLayerChoice{.path = absolute}));
}

void CReferenceLayers::SetShown(int layer, bool shown)
{
    // at throws std::out_of_range for a layer that is not held.
    m_entries.at(layer).choice.shown = shown;
}

void CReferenceLayers::SetOpacity(int layer, int percent)
{
    m_entries.at(layer).choice.opacityPercent = std::clamp(percent, 0, 100);
}

// Shifts the layers in between by one place. With A B C D, Move(0, 2) gives B C A D and Move(3,
// -2) gives A D B C. The index is not checked, so layer must be one that is held.
void CReferenceLayers::Move(int layer, int by)
{
    const int to = std::clamp(layer + by, 0, Count() - 1);
    auto from = m_entries.begin() + layer;
    if (to > layer)
        std::rotate(from, from + 1, m_entries.begin() + to + 1);
    else
        std::rotate(m_entries.begin() + to, from, from + 1);
}

void CReferenceLayers::Remove(int layer)
{
    m_entries.erase(m_entries.begin() + layer);
}

std::vector<CLayerChoice> CReferenceLayers::Choices() const
{
    std::vector<CLayerChoice> choices;
    for (const Entry& entry : m_entries)
        choices.push_back(entry.choice);
    return choices;
}

std::vector<CLayersPane::Row> CReferenceLayers::Rows() const
{
    std::vector<CLayersPane::Row> rows;
    for (const Entry& entry : m_entries) {
        rows.push_back({.choice = entry.choice,
                        .name = QFileInfo(entry.choice.path).fileName(),
                        .raster = entry.layer && entry.layer->GetKind() == LayerKind::Raster,
                        .reason = entry.reason});
    }
    return rows;
}

std::vector<LayerDrawing> CReferenceLayers::Drawings() const
{
    std::vector<LayerDrawing> drawings;
    for (const Entry& entry : m_entries) {
        // Hidden layers are left out here, so visible is true for the rest; 40 percent becomes
        // 0.4. The pointers stay owned by the entries and last until Remove or Replace; Move keeps
        // them valid.
        if (entry.layer && entry.choice.shown)
            drawings.push_back(
                {.layer = entry.layer.get(), .visible = true, .opacity = entry.choice.opacityPercent / 100.0});
    }
    return drawings;
}

const CReferenceLayer* CReferenceLayers::Layer(int layer) const
{
    return m_entries.at(layer).layer.get();
}

int CReferenceLayers::Count() const
{
    return static_cast<int>(m_entries.size());
}
