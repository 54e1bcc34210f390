#pragma once

#include <string>

#include "FrameWnd.h"
#include "LineTarget.h"
#include "MeasureObserver.h"
#include "PointerObserver.h"
#include "ProblemsPane.h"
#include "ReadProgress.h"
#include "SelectionObserver.h"
#include "StatusBar.h"
#include "ToolBar.h"

class CDaltrixDoc;
class CDaltrixView;
class CEditorChoice;
class CEditorStarter;
class CFileFollower;

// The main frame: the toolbar (open, a gap, zoom mode), docked along the top at
// start and free to move to any edge or float, and the status bar with its four
// panes: 0 the prompts, 1 the latitude and 2 the longitude under the pointer,
// 3 the line number of the selected object. It hears of the pointer from the
// view and of the selection from the document, and shows both as pane texts.
//
// The document's reads report their progress to the frame (see
// CFrameWnd::BeginRead), and the shown file is followed (see CFileFollower).
// Ctrl+E and a double click in select mode start the user's editor at the
// selected block's RefPoint line (see CEditorChoice); a problem chosen in the
// problems pane selects its block and, when an editor is chosen, opens the
// editor at the problem; a line handed over from the editor (see CLineServer)
// selects its block as Ctrl+G does. The window tells every line as an editor
// counts the file's lines.
class CMainFrame : public CFrameWnd,
                   public CPointerObserver,
                   public CSelectionObserver,
                   public CMeasureObserver,
                   public CReadProgress,
                   public CLineTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CEditorChoice& editorChoice);
    ~CMainFrame() override;

    CDaltrixView* GetActiveView() const;
    CDaltrixDoc* GetActiveDocument() const;
    CStatusBar& GetStatusBar() { return m_statusBar; }
    CToolBar& GetToolBar() { return m_toolBar; }

    // Pane 1 gets the latitude, then pane 2 the longitude.
    void SetCoordinatePanes(const std::string& latitude, const std::string& longitude);
    // Pane 3 gets the text.
    void SetSelectionPane(const std::string& text);

    // The position as hemisphere-degree-minute-second texts in panes 1 and 2.
    void OnPointerMoved(double lat, double lon) override;
    // The line number in pane 3, as an editor counts; the commands that need a
    // selection follow it.
    void OnSelected(int selectedLine) override;
    // The measuring line's lengths and last bearing in pane 0.
    void OnMeasureChanged(bool measuring, const CMeasureLine& line, double metresPerPixel) override;

    // The position that panes 1 and 2 show, brought up to date when the pointer
    // rests over the map, goes to the clipboard as the panes show it, latitude
    // then longitude with a space between. Enabled while they show one.
    void OnEditCopy();
    void OnUpdateEditCopy(CCmdUI* cmdUI);

    // Asks for a file name and saves the map as shown there as a picture.
    void OnFileSaveViewPicture();
    // Saves the map as shown into the file; a failure is told in a message box.
    // False when nothing was saved.
    bool SaveViewPictureTo(const QString& path);
    // The daltrix-render command line that draws the map as shown goes to the
    // clipboard. Enabled while a file is shown.
    void OnFileCopyRenderCommand();
    void OnUpdateFileCopyRenderCommand(CCmdUI* cmdUI);

    // The viewer never writes a file: the save commands stay disabled.
    void OnUpdateFileSave(CCmdUI* cmdUI);

    // Asks for a line, as an editor counts, and shows the block that holds it; a
    // line before the first RefPoint line is told in pane 0. Enabled while the
    // document has a block.
    void OnViewGoToLine();
    void OnUpdateViewGoToLine(CCmdUI* cmdUI);

    // Starts the editor at the selected block's RefPoint line, as the editor
    // counts lines. Enabled while a block is selected.
    void OnViewOpenInEditor();
    void OnUpdateViewOpenInEditor(CCmdUI* cmdUI);
    // Asks for the editor command and saves it in the settings.
    void OnViewEditorSettings();
    // Starts the editor at that line, as the editor counts lines, and column of
    // the shown file; pane 0 tells why when it does not start or fails at once.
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

    // The problems pane shows the problems of each read. It shows itself when
    // a file is opened with problems, or read again with problems where the
    // read before found none, and hides itself for a file without any;
    // otherwise it stays as the user left it.
    void OnContentsRead(bool anotherFile);
    void OnViewProblems();
    void OnUpdateViewProblems(CCmdUI* cmdUI);
    CProblemsPane* GetProblemsPane() const { return m_problemsPane; }
    CFileFollower& GetFileFollower() const { return *m_follower; }

protected:
    int OnCreate(CCreateContext* context) override;

private:
    // Selects the block that holds the line, as an editor counts lines, and
    // shows it whole; a line before the first block is told in pane 0.
    void ShowLineOfEditor(int editorLine);
    // The problem's block on the map, and the problem in the editor when one is
    // chosen: a user without one goes through the problems on the map alone,
    // and hears of a missing editor from Ctrl+E and the context menu.
    void OnProblemChosen(CProblemsPane::Place place);
    // The editor's line of the selected block's RefPoint line; -1 for none.
    int SelectedEditorLine() const;

    CStatusBar m_statusBar;
    CToolBar m_toolBar;
    CEditorChoice& m_editorChoice;
    CEditorStarter* m_editorStarter = nullptr;
    CFileFollower* m_follower = nullptr;
    CProblemsPane* m_problemsPane = nullptr;
};
