#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "Document.h"
#include "ReadProgress.h"
#include "SceneryObject.h"
#include "TableArena.h"

class CDC;
class CSelectionObserver;

// The document: every scenery object of one file, the extent the file declares
// and the current selection. Its open operation is the only reader of the format;
// nothing is ever written back.
class CDaltrixDoc : public CDocument {
public:
    CDaltrixDoc() = default;
    ~CDaltrixDoc() override;

    // Clears the document and reads the file. False when the file cannot be
    // opened or a read fails; GetOpenError then tells why.
    bool OnOpenDocument(const std::string& path) override;
    void DeleteContents() override;

    // The north-west corner of the declared extent.
    void GetOrigin(double& lat, double& lon) const;
    const std::error_code& GetOpenError() const { return m_openError; }

    // Draws every object in list order, each over those before it. A drawing of
    // many vertices goes in two parts at once where the device context gives a
    // layer: this thread draws the earlier objects, another the later ones into
    // the layer, which then goes over the earlier ones' lines, pixel for pixel
    // the picture of one part.
    void Draw(CDC* dc, double originLat, double originLon, double metresPerPixel) const;
    // A drawing of fewer vertices goes in one part: starting a thread and laying
    // a layer over would cost more than the second part saves. Tests lower it.
    static constexpr std::int64_t kTwoPartVertices = 100'000;
    void SetTwoPartVertices(std::int64_t vertices) { m_twoPartVertices = vertices; }
    // The first object of the later part of a drawing in two, which holds about
    // 55% of the vertices; the number of objects when the drawing goes in one.
    std::size_t SecondPartStart() const;
    // Selects the object whose path passes nearest, within 1000 metres, and tells
    // the selection observer its line number.
    void SelectNearest(double lat, double lon);
    void SetSelectionObserver(CSelectionObserver* observer) { m_selectionObserver = observer; }
    // The progress hears of every read, every linesPerReport lines.
    void SetReadProgress(CReadProgress* progress, int linesPerReport = CReadProgress::kLinesPerReport)
    {
        m_readProgress = progress;
        m_linesPerProgressReport = linesPerReport;
    }
    // Appends a new object whose tables live in the document's arenas: the
    // reader's way to add the object of a RefPoint line.
    CSceneryObject& AddObject();

    int m_selectedLine = -1;
    double m_maxNorth = 0.0;
    double m_minNorth = 0.0;
    double m_maxEast = 0.0;
    double m_minEast = 0.0;
    int m_linesRead = 0;
    const CSceneryObject* m_pSelected = nullptr;
    // The objects read from a file live, with their tables, in the document's
    // arenas, so they live no longer than the document's contents.
    std::vector<std::unique_ptr<CSceneryObject>> m_objects;

private:
    bool HasTwoPartVertices() const;

    // The objects, their point tables and their paths, so that reading fills
    // large pages one after another and never copies a growing table: only the
    // current object's tables grow. Released after the objects.
    CTableArena m_objectArena;
    CTableArena m_pointArena;
    CTableArena m_pathArena;
    std::error_code m_openError;
    CSelectionObserver* m_selectionObserver = nullptr;
    CReadProgress* m_readProgress = nullptr;
    int m_linesPerProgressReport = CReadProgress::kLinesPerReport;
    std::int64_t m_twoPartVertices = kTwoPartVertices;
};
