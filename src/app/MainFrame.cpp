#include "MainFrame.h"

#include "CmdUI.h"
#include "DaltrixDoc.h"
#include "DaltrixIds.h"
#include "DaltrixResources.h"
#include "DaltrixView.h"
#include "FrameworkIds.h"
#include "Geo.h"
#include "GoToLineDlg.h"
#include "Resources.h"

namespace {

constexpr int kPaneCount = 4;
constexpr int kLatitudePane = 1;
constexpr int kLongitudePane = 2;
constexpr int kSelectionPane = 3;
constexpr int kCoordinatePaneWidth = 120;
constexpr int kSelectionPaneWidth = 80;
// A read shorter than this shows only the wait cursor.
constexpr qint64 kQuietReadMilliseconds = 500;

} // namespace

CMainFrame::CMainFrame()
{
    for (const unsigned int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS})
        MapUpdate(id, [this](CCmdUI* cmdUI) { OnUpdateFileSave(cmdUI); });
    MapCommand(ID_VIEW_RELOAD, [this] { m_follower->OnReload(); });
    MapUpdate(ID_VIEW_RELOAD, [this](CCmdUI* cmdUI) { m_follower->OnUpdateReload(cmdUI); });
    MapCommand(ID_VIEW_GO_TO_LINE, [this] { OnViewGoToLine(); });
    MapUpdate(ID_VIEW_GO_TO_LINE, [this](CCmdUI* cmdUI) { OnUpdateViewGoToLine(cmdUI); });
}

CMainFrame::~CMainFrame()
{
    // The document outlives the frame; the view goes with it.
    if (auto* doc = static_cast<CDaltrixDoc*>(GetActiveDocument())) {
        doc->SetSelectionObserver(nullptr);
        doc->SetReadProgress(nullptr);
    }
}

int CMainFrame::OnCreate(CCreateContext* context)
{
    if (CFrameWnd::OnCreate(context) == -1)
        return -1;
    auto* doc = static_cast<CDaltrixDoc*>(context->m_pCurrentDoc);
    doc->SetSelectionObserver(this);
    doc->SetReadProgress(this);
    static_cast<CDaltrixView*>(GetActiveView())->SetPointerObserver(this);
    m_follower = new CFileFollower(*doc, *this);
    DragAcceptFiles();

    m_toolBar.Create(this, AFX_IDW_TOOLBAR);
    if (!m_toolBar.LoadToolBar(GetResources().toolBar))
        return -1;

    m_statusBar.Create(this, AFX_IDW_STATUS_BAR);
    m_statusBar.SetIndicators(kPaneCount);
    m_statusBar.SetPaneInfo(kLatitudePane, kCoordinatePaneWidth);
    m_statusBar.SetPaneInfo(kLongitudePane, kCoordinatePaneWidth);
    m_statusBar.SetPaneInfo(kSelectionPane, kSelectionPaneWidth);
    SetMessageText({});
    return 0;
}

void CMainFrame::SetCoordinatePanes(const std::string& latitude, const std::string& longitude)
{
    m_statusBar.SetPaneText(kLatitudePane, QString::fromStdString(latitude));
    m_statusBar.SetPaneText(kLongitudePane, QString::fromStdString(longitude));
}

void CMainFrame::SetSelectionPane(const std::string& text)
{
    m_statusBar.SetPaneText(kSelectionPane, QString::fromStdString(text));
}

void CMainFrame::OnPointerMoved(double lat, double lon)
{
    SetCoordinatePanes(RadiansToDms(lat, 1), RadiansToDms(lon, 0));
}

void CMainFrame::OnSelected(int selectedLine)
{
    SetSelectionPane(std::to_string(selectedLine));
}

void CMainFrame::OnUpdateFileSave(CCmdUI* cmdUI)
{
    cmdUI->Enable(false);
}

void CMainFrame::OnViewGoToLine()
{
    const auto* doc = static_cast<const CDaltrixDoc*>(GetActiveDocument());
    CGoToLineDlg dialog(doc->GetLinesRead(), doc->GetSelectedLine(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int line = dialog.GetLine();
    if (static_cast<CDaltrixView*>(GetActiveView())->GoToLine(line))
        SetMessageText({});
    else
        SetMessageText(GetResources().LoadString(IDS_LINE_BEFORE_FIRST_BLOCK).arg(line));
}

void CMainFrame::OnUpdateViewGoToLine(CCmdUI* cmdUI)
{
    cmdUI->Enable(!static_cast<const CDaltrixDoc*>(GetActiveDocument())->GetObjects().empty());
}

void CMainFrame::OnReadStarted()
{
    // A drop is no input to Qt and would start another read inside this one.
    DragAcceptFiles(false);
    m_follower->OnReadStarted();
    BeginRead();
}

void CMainFrame::OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize)
{
    if (GetReadTime() >= kQuietReadMilliseconds && fileSize > 0)
        SetMessageText(GetResources().LoadString(IDS_READ_PROGRESS).arg(bytesRead * 100 / fileSize));
    ContinueRead();
}

void CMainFrame::OnReadEnded()
{
    if (GetReadTime() >= kQuietReadMilliseconds)
        SetMessageText({});
    EndRead();
    DragAcceptFiles();
    m_follower->OnReadEnded();
}

void CMainFrame::OnUpdateFrameTitle()
{
    CFrameWnd::OnUpdateFrameTitle();
    m_follower->OnDocumentChanged();
}
