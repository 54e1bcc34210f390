/*
 * Builds the main window and connects its parts with the document and the view. The constructor
 * only registers command handlers, which reach the parts through members that OnCreate fills
 * later, so no command may run before OnCreate has succeeded. From then on each finished read goes
 * from the follower to the problems pane and, for another file, to the layer commands. The
 * destructor takes back the observers that OnCreate handed out.
 */
#include "app/frame/MainFrame.h"

#include "app/frame/EditorLink.h"
#include "app/frame/FileFollower.h"
#include "app/frame/LayerCommands.h"
#include "app/frame/LayersPane.h"
#include "app/frame/PictureCommands.h"
#include "app/frame/ProblemsPane.h"
#include "app/frame/StatusReadouts.h"
#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"
#include "view/DaltrixView.h"

// The handlers capture the frame and look up the part when they run, as the members are still null
// here. The editor choice is kept by reference and must outlive the frame.
CMainFrame::CMainFrame(CEditorChoice& editorChoice, QSettings* profile)
    : m_editorChoice(editorChoice), m_profile(profile)
{
    // The viewer never writes a file: the save commands stay disabled.
    for (const unsigned int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS})
        MapUpdate(id, [](CCmdUI* cmdUI) { cmdUI->Enable(false); });
    MapCommand(ID_VIEW_RELOAD, [this] { m_follower->OnReload(); });
    MapUpdate(ID_VIEW_RELOAD, [this](CCmdUI* cmdUI) { m_follower->OnUpdateReload(cmdUI); });
    MapCommand(ID_VIEW_GO_TO_LINE, [this] { m_editorLink->OnViewGoToLine(); });
    MapUpdate(ID_VIEW_GO_TO_LINE, [this](CCmdUI* cmdUI) { m_editorLink->OnUpdateViewGoToLine(cmdUI); });
    MapCommand(ID_EDIT_COPY, [this] { m_readouts->OnEditCopy(); });
    MapUpdate(ID_EDIT_COPY, [this](CCmdUI* cmdUI) { m_readouts->OnUpdateEditCopy(cmdUI); });
    MapCommand(ID_FILE_SAVE_VIEW_PICTURE, [this] { m_pictureCommands->OnFileSaveViewPicture(); });
    MapCommand(ID_FILE_COPY_RENDER_COMMAND, [this] { m_pictureCommands->OnFileCopyRenderCommand(); });
    MapUpdate(ID_FILE_COPY_RENDER_COMMAND,
              [this](CCmdUI* cmdUI) { m_pictureCommands->OnUpdateFileCopyRenderCommand(cmdUI); });
    MapCommand(ID_VIEW_OPEN_IN_EDITOR, [this] { m_editorLink->OnViewOpenInEditor(); });
    MapUpdate(ID_VIEW_OPEN_IN_EDITOR, [this](CCmdUI* cmdUI) { m_editorLink->OnUpdateViewOpenInEditor(cmdUI); });
    MapCommand(ID_VIEW_EDITOR_SETTINGS, [this] { m_editorLink->OnViewEditorSettings(); });
    // isHidden tells of the pane's own state, not its window's, so a pane in a minimised window
    // still counts as shown; the check mark uses the same test.
    MapCommand(ID_VIEW_PROBLEMS, [this] { m_problemsPane->setVisible(m_problemsPane->isHidden()); });
    MapUpdate(ID_VIEW_PROBLEMS, [this](CCmdUI* cmdUI) { cmdUI->SetCheck(!m_problemsPane->isHidden()); });
    MapCommand(ID_FILE_ADD_LAYER, [this] { m_layerCommands->OnFileAddLayer(); });
    MapCommand(ID_VIEW_LAYERS, [this] { m_layersPane->setVisible(m_layersPane->isHidden()); });
    MapUpdate(ID_VIEW_LAYERS, [this](CCmdUI* cmdUI) { cmdUI->SetCheck(!m_layersPane->isHidden()); });
}

CMainFrame::~CMainFrame()
{
    // The document outlives the frame; the view goes with it, after the parts
    // it reports to.
    if (CDaltrixDoc* doc = GetActiveDocument()) {
        // The selection observer is m_readouts and the progress observer is the frame itself; both
        // end here, so the document must not call them again.
        doc->SetSelectionObserver(nullptr);
        doc->SetReadProgress(nullptr);
    }
    if (CDaltrixView* view = GetActiveView()) {
        // Must happen in this body: m_layerCommands and m_readouts are destroyed right after it,
        // while the view still exists.
        m_layerCommands->ReleaseLayers();
        view->SetPointerObserver(nullptr);
        view->SetMeasureObserver(nullptr);
    }
}

// The template makes the frame with a map view of the scenery document.
CDaltrixView* CMainFrame::GetActiveView() const
{
    // The cast is unchecked and holds only while the template pairs this frame with that view
    // class. Null stays null, which the destructor tests for.
    return static_cast<CDaltrixView*>(CFrameWnd::GetActiveView());
}

CDaltrixDoc* CMainFrame::GetActiveDocument() const
{
    return static_cast<CDaltrixDoc*>(CFrameWnd::GetActiveDocument());
}

// Returns 0 when the window is complete and -1 to give up. The order matters: the base call comes
// before the document and view are used, m_editorLink before the pane signals that name it as
// receiver, m_layersPane before the commands that take it, and the status bar before its readouts.
int CMainFrame::OnCreate(CCreateContext* context)
{
    if (CFrameWnd::OnCreate(context) == -1)
        return -1;
    CDaltrixDoc& doc = *GetActiveDocument();
    CDaltrixView& view = *GetActiveView();
    doc.SetReadProgress(this);
    m_pictureCommands = std::make_unique<CPictureCommands>(*this, doc, view);
    m_editorLink = std::make_unique<CEditorLink>(*this, doc, view, m_editorChoice);
    // The panes have the frame as parent, which deletes them, so plain pointers are enough; the
    // parts in unique_ptr members are owned by those.
    m_problemsPane = new CProblemsPane(ProblemTexts(), this);
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsPane);
    m_problemsPane->hide();
    connect(m_problemsPane, &CProblemsPane::ProblemChosen, m_editorLink.get(), &CEditorLink::OnProblemChosen);
    // Only the line is passed on, as the map has no use for the column. With the editor link as
    // context, the connection ends when the link is destroyed.
    connect(m_problemsPane, &CProblemsPane::ShowOnMapChosen, m_editorLink.get(),
            [this](CProblemsPane::Place place) { m_editorLink->ShowLineOfEditor(place.line); });
    connect(m_problemsPane, &CProblemsPane::OpenInEditorChosen, m_editorLink.get(), &CEditorLink::OpenProblemInEditor);
    m_layersPane = new CLayersPane(LayersTexts(), this);
    addDockWidget(Qt::RightDockWidgetArea, m_layersPane);
    m_layersPane->hide();
    m_layerCommands = std::make_unique<CLayerCommands>(*this, doc, view, *m_layersPane, m_profile);
    m_follower = new CFileFollower(doc, *this);
    // A file read again refreshes the problems but leaves the layers alone; only another file
    // makes the layer commands start over.
    connect(m_follower, &CFileFollower::ContentsRead, m_problemsPane, [this](bool anotherFile) {
        m_problemsPane->ShowProblemsOfRead(GetActiveDocument()->GetProblems(), anotherFile);
        if (anotherFile)
            m_layerCommands->OnAnotherFile();
    });
    DragAcceptFiles();

    m_toolBar.Create(this, AFX_IDW_TOOLBAR);
    if (!m_toolBar.LoadToolBar(GetResources().toolBar))
        return -1;
    m_toolBar.setWindowTitle(GetResources().LoadString(IDS_TOOLBAR_NAME));
    view.setAccessibleName(GetResources().LoadString(IDS_MAP_NAME));

    m_statusBar.Create(this, AFX_IDW_STATUS_BAR);
    m_readouts = std::make_unique<CStatusReadouts>(*this, m_statusBar, doc, view);
    // One object observes the selection, the pointer and the measuring, so it has to be made
    // before these three calls and unhooked from all of them in the destructor.
    doc.SetSelectionObserver(m_readouts.get());
    view.SetPointerObserver(m_readouts.get());
    view.SetMeasureObserver(m_readouts.get());
    SetMessageText({});
    return 0;
}

// Passes each title update on to the follower, which learns of a changed document this way.
// m_follower is not tested, so OnCreate must have made it before the title is updated.
void CMainFrame::OnUpdateFrameTitle()
{
    CFrameWnd::OnUpdateFrameTitle();
    m_follower->OnDocumentChanged();
}
