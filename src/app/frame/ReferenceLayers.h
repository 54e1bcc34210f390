#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "app/frame/LayerChoice.h"
#include "app/frame/LayersPane.h"
#include "map/MapDrawing.h"

class CReferenceLayer;

// The reference layers of the shown file, the lowest first: each as the user
// chose it and, when its file could be opened, the layer read from it, else why
// not. A layer that cannot be opened stays in the list, so that it is offered
// again, and is skipped in the drawing.
class CReferenceLayers {
public:
    CReferenceLayers();
    ~CReferenceLayers();

    // Opens the chosen layers in place of those held.
    void Replace(const std::vector<CLayerChoice>& choices);
    // Opens the file as the topmost layer, by its absolute path so that it is
    // found again from any working folder; a file already a layer is left
    // where it is.
    void Add(const QString& path);
    void SetShown(int layer, bool shown);
    void SetOpacity(int layer, int percent);
    // Moves the layer by places, up for positive; a move past either end stops there.
    void Move(int layer, int by);
    void Remove(int layer);

    int Count() const;
    std::vector<CLayerChoice> Choices() const;
    std::vector<CLayersPane::Row> Rows() const;
    // The layers to draw: those shown whose file could be opened.
    std::vector<LayerDrawing> Drawings() const;
    // The layer read from the file, or nullptr when it could not be.
    const CReferenceLayer* Layer(int layer) const;

private:
    struct Entry;
    static Entry Open(const CLayerChoice& choice);

    std::vector<Entry> m_entries;
};
