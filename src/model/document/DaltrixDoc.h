#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "framework/core/Document.h"
#include "framework/core/FileStamp.h"
#include "model/reading/ReadOptions.h"
#include "model/reading/ReadProgress.h"
#include "model/scenery/ReadProblems.h"
#include "model/scenery/SceneryContents.h"
#include "model/scenery/SceneryObject.h"

class CSelectionObserver;

// The document: the contents of one file (its objects, the extent it declares)
// and the current selection. Its open operation is the only reader of the format;
// nothing is ever written back.
class CDaltrixDoc : public CDocument {
public:
    explicit CDaltrixDoc(ReadOptions readOptions = {});
    ~CDaltrixDoc() override;

    // Clears the document and reads the file into its contents, so that a
    // window can show what has been read while the read goes on. False when the
    // file cannot be opened or a read fails; GetOpenError then tells why, and
    // the contents hold what was read before the failure.
    bool OnOpenDocument(const std::string& path) override;
    // Reads the document's file again, into contents of their own that take
    // the place of these only once the whole file has been read: the map
    // keeps the old drawing while the file is read and after a read that fails,
    // both drawings being held for that time. The selection goes to the same
    // block, found by what it is rather than by its line (see
    // FindBlockAfterEdit), or to none when it is gone; the selection observer
    // hears of it either way. False when the file cannot
    // be read; GetOpenError then tells why, and nothing else has changed.
    bool Reload();
    void DeleteContents() override;
    // Shows the contents in place of the document's own, with nothing selected.
    void SetContents(CSceneryContents contents);

    const CSceneryContents& GetContents() const { return m_contents; }
    // Every object of the file, in the order of their RefPoint lines.
    const std::vector<SceneryObjectPtr>& GetObjects() const { return m_contents.GetObjects(); }
    // The lines the last read counted.
    int GetLinesRead() const { return m_contents.GetLinesRead(); }
    // The lines as an editor counts them, for what tells a line to the user's
    // editor or hears of one from it.
    const CEditorLines& GetEditorLines() const { return m_contents.GetEditorLines(); }
    // What the last read took loosely or dropped, at the editor's lines.
    const CReadProblems& GetProblems() const { return m_contents.GetProblems(); }
    // The north-west corner of the declared extent; a side that the file does
    // not declare is 0.0.
    void GetOrigin(double& lat, double& lon) const;
    // The file the contents were read from, as it was when the read opened it.
    const CFileStamp& GetFileStamp() const { return m_contents.GetFileStamp(); }

    // Selects the object whose path passes nearest, within 1000 metres, and tells
    // the selection observer its line number.
    void SelectNearest(double lat, double lon);
    // Selects the object of the block that holds the line: the one whose RefPoint
    // line is the last one not after it, and tells the selection observer its line
    // number. A line before the first RefPoint line selects nothing and changes
    // nothing; then the result is nullptr.
    const CSceneryObject* SelectLine(int line);
    // Selects nothing, as a cleared document does; the observer hears nothing.
    void ClearSelection();
    // The selected object, or nullptr.
    const CSceneryObject* GetSelected() const { return m_pSelected; }
    // The line number of the selected object's RefPoint line; -1 while nothing
    // is selected.
    int GetSelectedLine() const { return m_selectedLine; }
    void SetSelectionObserver(CSelectionObserver* observer) { m_selectionObserver = observer; }
    // The progress hears of every read, every linesPerReport lines.
    void SetReadProgress(CReadProgress* progress, int linesPerReport = CReadProgress::kLinesPerReport)
    {
        m_readProgress = progress;
        m_linesPerProgressReport = linesPerReport;
    }

private:
    // Reads the file into the contents, telling the progress; false when the
    // file cannot be opened or a read fails, with the reason in m_openError.
    bool Read(const std::string& path, CSceneryContents& contents);
    // Selects the object, or none, and tells the observer.
    void Reselect(const CSceneryObject* object);

    CSceneryContents m_contents;
    const CSceneryObject* m_pSelected = nullptr;
    int m_selectedLine = -1;
    CSelectionObserver* m_selectionObserver = nullptr;
    CReadProgress* m_readProgress = nullptr;
    int m_linesPerProgressReport = CReadProgress::kLinesPerReport;
    ReadOptions m_readOptions;
};
