#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "Document.h"
#include "EditorLines.h"
#include "FileStamp.h"
#include "ReadProblems.h"
#include "ReadProgress.h"
#include "SceneryObject.h"
#include "TableArena.h"
#include "TwoPartRead.h"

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
    // Reads the document's file again, into a document of its own whose objects
    // take the place of these only once the whole file has been read: the map
    // keeps the old drawing while the file is read and after a read that fails,
    // both drawings being held for that time. The selection goes to the object of
    // the same RefPoint line, or to none when no object has that line any more;
    // the selection observer hears of it either way. False when the file cannot
    // be read; GetOpenError then tells why, and nothing else has changed.
    bool Reload();
    void DeleteContents() override;

    // The north-west corner of the declared extent.
    void GetOrigin(double& lat, double& lon) const;
    // The file the contents were read from, as it was when the read opened it.
    const CFileStamp& GetFileStamp() const { return m_fileStamp; }

    // Selects the object whose path passes nearest, within 1000 metres, and tells
    // the selection observer its line number.
    void SelectNearest(double lat, double lon);
    // Selects the object of the block that holds the line: the one whose RefPoint
    // line is the last one not after it, and tells the selection observer its line
    // number. A line before the first RefPoint line selects nothing and changes
    // nothing; then the result is nullptr.
    const CSceneryObject* SelectLine(int line);
    void SetSelectionObserver(CSelectionObserver* observer) { m_selectionObserver = observer; }
    // The progress hears of every read, every linesPerReport lines.
    void SetReadProgress(CReadProgress* progress, int linesPerReport = CReadProgress::kLinesPerReport)
    {
        m_readProgress = progress;
        m_linesPerProgressReport = linesPerReport;
    }
    // Files of more than this many bytes are read in two parts at once
    // (TwoPartRead.h); a test lowers it to have small files read so.
    void SetTwoPartSize(std::uint64_t bytes) { m_twoPartSize = bytes; }
    // Appends a new object whose tables live in the document's arenas: the
    // reader's way to add the object of a RefPoint line.
    CSceneryObject& AddObject();
    // Takes the objects that a read of a later part of the same file gave the
    // other document, with their arenas, as if this document's read had gone
    // on with that part: they follow this document's objects, their line
    // numbers and the count of lines going on from this document's count.
    void AppendObjectsOf(CDaltrixDoc& rest);

    int m_selectedLine = -1;
    double m_maxNorth = 0.0;
    double m_minNorth = 0.0;
    double m_maxEast = 0.0;
    double m_minEast = 0.0;
    // Which of the four extent lines the file holds: an extent that is not
    // declared reads as 0.0.
    struct DeclaredExtent {
        bool maxNorth = false;
        bool minNorth = false;
        bool maxEast = false;
        bool minEast = false;
    };
    DeclaredExtent m_declared;
    int m_linesRead = 0;
    // The lines as an editor counts them, for what tells a line to the user's
    // editor or hears of one from it.
    const CEditorLines& GetEditorLines() const { return m_editorLines; }
    CEditorLines& GetEditorLines() { return m_editorLines; }
    // What the read took loosely or dropped, at the editor's lines.
    const CReadProblems& GetProblems() const { return m_problems; }
    CReadProblems& GetProblems() { return m_problems; }
    // Whether reads collect the problems; they do unless told otherwise.
    void SetCollectProblems(bool collect) { m_collectProblems = collect; }
    bool CollectsProblems() const { return m_collectProblems; }
    const CSceneryObject* m_pSelected = nullptr;
    // The objects read from a file live, with their tables, in the document's
    // arenas, so they live no longer than the document's contents.
    std::vector<std::unique_ptr<CSceneryObject>> m_objects;

private:
    // Exchanges everything read from a file with the other document's; the
    // selection is left to the caller.
    void SwapContents(CDaltrixDoc& other);
    // Selects the object of that RefPoint line, or none, and tells the observer.
    void Reselect(int line);

    // The objects, their point tables and their paths, so that reading fills
    // large pages one after another and never copies a growing table: only the
    // current object's tables grow.
    struct ObjectArenas {
        CTableArena objects;
        CTableArena points;
        CTableArena paths;
    };

    // The arenas that new objects take, last, and those of the objects taken
    // from another document; released after the objects.
    std::vector<std::unique_ptr<ObjectArenas>> m_arenas;
    CEditorLines m_editorLines;
    CReadProblems m_problems;
    bool m_collectProblems = true;
    CFileStamp m_fileStamp;
    CSelectionObserver* m_selectionObserver = nullptr;
    CReadProgress* m_readProgress = nullptr;
    int m_linesPerProgressReport = CReadProgress::kLinesPerReport;
    std::uint64_t m_twoPartSize = kTwoPartFileSize;
};
