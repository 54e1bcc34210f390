#pragma once

#include <string>

#include "FileFollower.h"
#include "FrameWnd.h"
#include "PointerObserver.h"
#include "ProblemsPane.h"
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
class CMainFrame : public CFrameWnd, public CPointerObserver, public CSelectionObserver, public CReadProgress {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Pane 1 gets the latitude, then pane 2 the longitude.
    void SetCoordinatePanes(const std::string& latitude, const std::string& longitude);
    // Pane 3 gets the text.
    void SetSelectionPane(const std::string& text);

    // The position as hemisphere-degree-minute-second texts in panes 1 and 2.
    void OnPointerMoved(double lat, double lon) override;
    // The line number in pane 3.
    void OnSelected(int selectedLine) override;

    // The viewer never writes a file: the save commands stay disabled.
    void OnUpdateFileSave(CCmdUI* cmdUI);

    // Asks for a line and shows the block that holds it; a line before the first
    // RefPoint line is told in pane 0. Enabled while the document has a block.
    void OnViewGoToLine();
    void OnUpdateViewGoToLine(CCmdUI* cmdUI);

    void OnReadStarted() override;
    void OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize) override;
    void OnReadEnded() override;

    // The caption names the shown file, and the follower follows it.
    void OnUpdateFrameTitle() override;

    // The problems pane shows the problems of each read. It shows itself when
    // a file is opened with problems, or read again with problems where the
    // read before found none, and hides itself for a file without any;
    // otherwise it stays as the user left it.
    void OnContentsRead(bool anotherFile);
    void OnViewProblems();
    void OnUpdateViewProblems(CCmdUI* cmdUI);
    // Goes to the line of a problem, as an editor counts the file's lines.
    void GoToProblemLine(int line);
    CProblemsPane* GetProblemsPane() const { return m_problemsPane; }

    CStatusBar m_statusBar;
    CToolBar m_toolBar;

protected:
    int OnCreate(CCreateContext* context) override;

private:
    // Goes to the reader's line; pane 0 tells the shown line when it comes
    // before the first RefPoint line.
    void GoToLine(int readerLine, int shownLine);

    CFileFollower* m_follower = nullptr;
    CProblemsPane* m_problemsPane = nullptr;
};
