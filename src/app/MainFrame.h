#pragma once

#include <string>

#include "FileFollower.h"
#include "FrameWnd.h"
#include "LineTarget.h"
#include "PointerObserver.h"
#include "ReadProgress.h"
#include "SelectionObserver.h"
#include "StatusBar.h"
#include "ToolBar.h"

// The main frame: the toolbar (open, a gap, zoom mode), docked along the top at
// start and free to move to any edge or float, and the status bar with its four
// panes: 0 the prompts, 1 the latitude and 2 the longitude under the pointer,
// 3 the line number of the selected object. It hears of the pointer from the
// view and of the selection from the document, and shows both as pane texts.
//
// While a file is read the pointer shows a wait cursor, an open shows on the
// map what has been read, past half a second pane 0 shows how far the read has
// come, and the window keeps painting but takes no input and no dropped file.
// The shown file is followed (see CFileFollower).
class CEditorChoice;

// Ctrl+E and a double click in select mode start the user's editor at the
// selected block's RefPoint line (see CEditorChoice); a line handed over from the
// editor (see CLineServer) selects its block as Ctrl+G does.
class CMainFrame : public CFrameWnd,
                   public CPointerObserver,
                   public CSelectionObserver,
                   public CReadProgress,
                   public CLineTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CEditorChoice& editorChoice);
    ~CMainFrame() override;

    // Pane 1 gets the latitude, then pane 2 the longitude.
    void SetCoordinatePanes(const std::string& latitude, const std::string& longitude);
    // Pane 3 gets the text.
    void SetSelectionPane(const std::string& text);

    // The position as hemisphere-degree-minute-second texts in panes 1 and 2.
    void OnPointerMoved(double lat, double lon) override;
    // The line number in pane 3; the commands that need a selection follow it.
    void OnSelected(int selectedLine) override;

    // The viewer never writes a file: the save commands stay disabled.
    void OnUpdateFileSave(CCmdUI* cmdUI);

    // Asks for a line and shows the block that holds it; a line before the first
    // RefPoint line is told in pane 0. Enabled while the document has a block.
    void OnViewGoToLine();
    void OnUpdateViewGoToLine(CCmdUI* cmdUI);

    // Starts the editor at the selected block's RefPoint line, as the editor
    // counts lines. Enabled while a block is selected.
    void OnViewOpenInEditor();
    void OnUpdateViewOpenInEditor(CCmdUI* cmdUI);
    // Asks for the editor command and saves it in the settings.
    void OnViewEditorSettings();
    // Starts the editor at that line, as the editor counts lines, and column of
    // the shown file; pane 0 tells why when it does not start.
    void OpenInEditor(int editorLine, int column);

    std::string GetShownFile() const override;
    int GetLastEditorLine() const override;
    bool IsReading() const override;
    void ShowEditorLine(int editorLine) override;

    void OnReadStarted() override;
    void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override;
    void OnReadEnded() override;

    // The caption names the shown file, and the follower follows it.
    void OnUpdateFrameTitle() override;

    CStatusBar m_statusBar;
    CToolBar m_toolBar;

protected:
    int OnCreate(CCreateContext* context) override;

private:
    // Selects the block that holds the reader's line and centres it; a line
    // before the first block is told in pane 0 by the number the user gave.
    void ShowLine(int readerLine, int toldLine);

    CEditorChoice& m_editorChoice;
    CFileFollower* m_follower = nullptr;
};
