#pragma once

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "Document.h"
#include "SceneryObject.h"
#include "TableArena.h"

class CDC;
class CReadProgress;
class CSelectionPane;
class CStdioFile;

// The document: every scenery object of one file, the extent the file declares
// and the current selection. Its open operation is the only reader of the format;
// nothing is ever written back.
class CDaltrixDoc : public CDocument {
public:
    CDaltrixDoc() = default;
    ~CDaltrixDoc() override;

    bool OnNewDocument() override;
    // Clears the document and reads the file. False when the file cannot be
    // opened or a read fails; GetOpenError then tells why.
    bool OnOpenDocument(const std::string& path) override;
    void DeleteContents() override;

    // The north-west corner of the declared extent.
    void GetOrigin(double& lat, double& lon) const;
    const std::error_code& GetOpenError() const { return m_openError; }

    void Draw(CDC* dc, double originLat, double originLon, double metresPerPixel) const;
    // Selects the object whose path passes nearest, within 1000 metres, and shows
    // its line number in the selection pane.
    void SelectNearest(double lat, double lon);
    void SetSelectionPane(CSelectionPane* pane) { m_selectionPane = pane; }
    void SetReadProgress(CReadProgress* progress) { m_readProgress = progress; }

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
    bool ReadLine(CStdioFile& file, int maxCount);
    void CarryOut(CStdioFile& file, CSceneryObject*& current);
    void ReadRefPoint(CSceneryObject*& current);
    // Both consume their block even without an object, adding nothing then.
    void ReadPoints(CStdioFile& file, CSceneryObject* object);
    void ReadPolygon(CStdioFile& file, CSceneryObject* object);

    // The objects, their point tables and their paths, so that reading fills
    // large pages one after another and never copies a growing table: only the
    // current object's tables grow. Released after the objects.
    CTableArena m_objectArena;
    CTableArena m_pointArena;
    CTableArena m_pathArena;
    std::error_code m_openError;
    CSelectionPane* m_selectionPane = nullptr;
    CReadProgress* m_readProgress = nullptr;
};
