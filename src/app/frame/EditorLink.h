#pragma once

#include <QObject>
#include <string>

#include "app/frame/ProblemsPane.h"
#include "app/link/LineTarget.h"

class CCmdUI;
class CDaltrixDoc;
class CDaltrixView;
class CEditorChoice;
class CEditorStarter;
class CFrameWnd;

// The map and the user's editor, each at the other's lines, counted as the
// editor counts them. Ctrl+E and a double click in select mode start the
// editor at the selected block's RefPoint line (see CEditorChoice); Ctrl+G asks
// for a line and shows its block; a problem chosen in the problems pane selects
// its block and, when an editor is chosen, opens the editor at the problem; a
// line handed over from the editor (see CLineServer) selects its block as
// Ctrl+G does. Pane 0 tells when the editor does not start or fails at once.
class CEditorLink : public QObject, public CLineTarget {
    Q_OBJECT
public:
    CEditorLink(CFrameWnd& frame, CDaltrixDoc& doc, CDaltrixView& view, CEditorChoice& editorChoice);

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

    // The problem's block on the map, and the problem in the editor when one is
    // chosen: a user without one goes through the problems on the map alone,
    // and hears of a missing editor from Ctrl+E and the context menu.
    void OnProblemChosen(CProblemsPane::Place place);
    // The problem in the editor, at its column or else at the line's start.
    void OpenProblemInEditor(CProblemsPane::Place place);
    // Selects the block that holds the line, as an editor counts lines, and
    // shows it whole; a line before the first block is told in pane 0.
    void ShowLineOfEditor(int editorLine);

    std::string GetShownFile() const override;
    int GetLastEditorLine() const override;
    bool IsReading() const override;
    void ShowEditorLine(int editorLine) override;

private:
    // The editor's line of the selected block's RefPoint line; -1 for none.
    int SelectedEditorLine() const;

    CFrameWnd& m_frame;
    CDaltrixDoc& m_doc;
    CDaltrixView& m_view;
    CEditorChoice& m_editorChoice;
    CEditorStarter* m_editorStarter;
};
