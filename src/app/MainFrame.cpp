/*
 * Connects the map view, the document, the problems pane, the status bar and the editor, and
 * passes what one of them reports on to the others. Menu commands arrive through the handlers
 * mapped in the constructor, while the parts they use are made in OnCreate. Two line counts meet
 * here: the document's own and the one an editor shows. GetEditorLines converts between them, and
 * lines that come from or go to the user, the editor or the line server are in the editor's count.
 * Pane 0 is shared by prompts, results and failures, so the last message set is the one that
 * stays.
 */
#include "MainFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>
#include <cmath>

#include "CmdUI.h"
#include "DaltrixDoc.h"
#include "DaltrixIds.h"
#include "DaltrixResources.h"
#include "DaltrixView.h"
#include "EditorChoice.h"
#include "EditorPresets.h"
#include "EditorSettingsDlg.h"
#include "EditorStarter.h"
#include "FileFollower.h"
#include "FrameworkIds.h"
#include "Geo.h"
#include "GoToLineDlg.h"
#include "LengthText.h"
#include "MeasureLine.h"
#include "RenderCommandLine.h"
#include "Resources.h"
#include "ViewPicture.h"
#include "VisibleQString.h"

namespace {

// Pane 0 has no constant of its own; it is written through SetMessageText.
constexpr int kPaneCount = 4;
constexpr int kLatitudePane = 1;
constexpr int kLongitudePane = 2;
constexpr int kSelectionPane = 3;
constexpr int kCoordinatePaneWidth = 120;
constexpr int kSelectionPaneWidth = 80;

// Degrees to a tenth, from 0.0 to 359.9: a bearing that rounds up to 360 is north.
QString BearingText(double degrees)
{
    // Rounding comes before the test, so 359.96 gives 3600 tenths and reads 0.0, while 359.94
    // gives 3599 and reads 359.9.
    const double tenths = std::round(degrees * 10.0);
    return QString::number(tenths >= 3600.0 ? 0.0 : tenths / 10.0, 'f', 1);
}

} // namespace

CMainFrame::CMainFrame(CEditorChoice& editorChoice) : m_editorChoice(editorChoice)
{
    // The handlers reach m_follower and the other members when they run, not here, where those
    // pointers are still null.
    for (const unsigned int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS})
        MapUpdate(id, [this](CCmdUI* cmdUI) { OnUpdateFileSave(cmdUI); });
    MapCommand(ID_VIEW_RELOAD, [this] { m_follower->OnReload(); });
    MapUpdate(ID_VIEW_RELOAD, [this](CCmdUI* cmdUI) { m_follower->OnUpdateReload(cmdUI); });
    MapCommand(ID_VIEW_GO_TO_LINE, [this] { OnViewGoToLine(); });
    MapUpdate(ID_VIEW_GO_TO_LINE, [this](CCmdUI* cmdUI) { OnUpdateViewGoToLine(cmdUI); });
    MapCommand(ID_EDIT_COPY, [this] { OnEditCopy(); });
    MapUpdate(ID_EDIT_COPY, [this](CCmdUI* cmdUI) { OnUpdateEditCopy(cmdUI); });
    MapCommand(ID_FILE_SAVE_VIEW_PICTURE, [this] { OnFileSaveViewPicture(); });
    MapCommand(ID_FILE_COPY_RENDER_COMMAND, [this] { OnFileCopyRenderCommand(); });
    MapUpdate(ID_FILE_COPY_RENDER_COMMAND, [this](CCmdUI* cmdUI) { OnUpdateFileCopyRenderCommand(cmdUI); });
    MapCommand(ID_VIEW_OPEN_IN_EDITOR, [this] { OnViewOpenInEditor(); });
    MapUpdate(ID_VIEW_OPEN_IN_EDITOR, [this](CCmdUI* cmdUI) { OnUpdateViewOpenInEditor(cmdUI); });
    MapCommand(ID_VIEW_EDITOR_SETTINGS, [this] { OnViewEditorSettings(); });
    MapCommand(ID_VIEW_PROBLEMS, [this] { OnViewProblems(); });
    MapUpdate(ID_VIEW_PROBLEMS, [this](CCmdUI* cmdUI) { OnUpdateViewProblems(cmdUI); });
}

CMainFrame::~CMainFrame()
{
    // The document outlives the frame; the view goes with it.
    if (CDaltrixDoc* doc = GetActiveDocument()) {
        // Both pointers lead to this frame, so the document must drop them before it selects or
        // reads again.
        doc->SetSelectionObserver(nullptr);
        doc->SetReadProgress(nullptr);
    }
    // The frame hears nothing of the pane once it is going.
    if (m_problemsPane)
        m_problemsPane->disconnect(this);
}

// The template makes the frame with a map view of the scenery document.
CDaltrixView* CMainFrame::GetActiveView() const
{
    return static_cast<CDaltrixView*>(CFrameWnd::GetActiveView());
}

CDaltrixDoc* CMainFrame::GetActiveDocument() const
{
    return static_cast<CDaltrixDoc*>(CFrameWnd::GetActiveDocument());
}

int CMainFrame::OnCreate(CCreateContext* context)
{
    // The base comes first, because everything below needs the document and the view to exist
    // already.
    if (CFrameWnd::OnCreate(context) == -1)
        return -1;
    CDaltrixDoc* doc = GetActiveDocument();
    doc->SetSelectionObserver(this);
    doc->SetReadProgress(this);
    GetActiveView()->SetPointerObserver(this);
    GetActiveView()->SetMeasureObserver(this);
    m_problemsPane = new CProblemsPane(ProblemTexts(), this);
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsPane);
    // The pane starts hidden; OnContentsRead decides when it shows itself.
    m_problemsPane->hide();
    connect(m_problemsPane, &CProblemsPane::ProblemChosen, this, &CMainFrame::OnProblemChosen);
    connect(m_problemsPane, &CProblemsPane::ShowOnMapChosen, this,
            [this](CProblemsPane::Place place) { ShowLineOfEditor(place.line); });
    // Columns passed to the editor start at 1, so a problem with column 0 opens at column 1, and
    // column 14 stays 14.
    connect(m_problemsPane, &CProblemsPane::OpenInEditorChosen, this,
            [this](CProblemsPane::Place place) { OpenInEditor(place.line, std::max(place.column, 1)); });
    m_editorStarter = new CEditorStarter(this);
    connect(m_editorStarter, &CEditorStarter::FailedAtOnce, this,
            [this](const QString& text) { SetMessageText(text); });
    m_follower = new CFileFollower(*doc, *this);
    connect(m_follower, &CFileFollower::ContentsRead, this, &CMainFrame::OnContentsRead);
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
    // The document reports its own line number, which is converted for the pane. A negative line
    // means no selection and is shown as -1 without conversion.
    SetSelectionPane(
        std::to_string(selectedLine < 0 ? -1 : GetActiveDocument()->GetEditorLines().EditorLine(selectedLine)));
}

void CMainFrame::OnMeasureChanged(bool measuring, const CMeasureLine& line, double metresPerPixel)
{
    const CResources& resources = GetResources();
    // The cases go by the number of points: none asks for the first, one asks for the next, and
    // from two on there is a last leg whose length and bearing can be told beside the total. The
    // end of measuring clears the pane.
    if (!measuring)
        SetMessageText({});
    else if (line.IsEmpty())
        SetMessageText(resources.LoadString(IDS_MEASURE_FIRST_POINT));
    else if (line.Points().size() == 1)
        SetMessageText(resources.LoadString(IDS_MEASURE_NEXT_POINT));
    else
        SetMessageText(resources.LoadString(IDS_MEASURE_RESULT)
                           .arg(QString::fromStdString(LengthText(line.TotalMetres(), metresPerPixel)),
                                QString::fromStdString(LengthText(line.LastLegMetres(), metresPerPixel)),
                                BearingText(line.LastLegBearingDegrees())));
}

void CMainFrame::OnEditCopy()
{
    // This has to come before the panes are read, or the copy could hold an older position than
    // the one under the resting pointer.
    GetActiveView()->ReportPointerAtRest();
    const QString position = m_statusBar.GetPaneText(kLatitudePane) + QLatin1Char(' ')
        + m_statusBar.GetPaneText(kLongitudePane);
    QGuiApplication::clipboard()->setText(position);
    SetMessageText(GetResources().LoadString(IDS_POSITION_COPIED).arg(position));
}

void CMainFrame::OnUpdateEditCopy(CCmdUI* cmdUI)
{
    // The latitude pane alone is enough to test, since SetCoordinatePanes fills both.
    cmdUI->Enable(!m_statusBar.GetPaneText(kLatitudePane).isEmpty());
}

void CMainFrame::OnFileSaveViewPicture()
{
    const CResources& resources = GetResources();
    const CDaltrixDoc* doc = GetActiveDocument();
    QFileDialog dialog(this, resources.LoadString(IDS_SAVE_PICTURE_CAPTION));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{resources.LoadString(IDS_PNG_FILTER), resources.LoadString(IDS_SVG_FILTER),
                              resources.LoadString(IDS_PDF_FILTER)};
    // The suffixes stand in the order of the filters, because the index of the chosen filter picks
    // the suffix. A new format needs an entry at the same place in both lists.
    const QStringList suffixes{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
    dialog.setNameFilters(filters);
    // A name typed without an extension takes the chosen format's.
    dialog.setDefaultSuffix(suffixes.front());
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter))); });
    if (!doc->GetPathName().empty()) {
        const QFileInfo shown(QFile::decodeName(QByteArray::fromStdString(doc->GetPathName())));
        dialog.setDirectory(shown.absolutePath());
        // Only the last extension is replaced: for a shown file "a.b.txt" the suggested name is
        // "a.b.png".
        dialog.selectFile(shown.completeBaseName() + QStringLiteral(".png"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveViewPictureTo(dialog.selectedFiles().constFirst());
}

bool CMainFrame::SaveViewPictureTo(const QString& path)
{
    const CDaltrixView* view = GetActiveView();
    const std::optional<QString> failure = SaveViewPicture(path, *GetActiveDocument(), view->GetPlacement(),
                                                           {view->width(), view->height()}, GetResources());
    // A value here is the reason for the failure; an empty optional means the picture was saved.
    if (failure) {
        QMessageBox::warning(
            this, GetResources().LoadString(AFX_IDS_APP_TITLE),
            GetResources().LoadString(IDS_CANNOT_SAVE_PICTURE).arg(VisibleText(path), VisibleText(*failure)));
        return false;
    }
    SetMessageText(GetResources().LoadString(IDS_PICTURE_SAVED).arg(VisibleText(path)));
    return true;
}

void CMainFrame::OnFileCopyRenderCommand()
{
    const CDaltrixView* view = GetActiveView();
    QGuiApplication::clipboard()->setText(
        RenderCommandLine(*GetActiveDocument(), view->GetPlacement(), {view->width(), view->height()}));
    SetMessageText(GetResources().LoadString(IDS_RENDER_COMMAND_COPIED));
}

void CMainFrame::OnUpdateFileCopyRenderCommand(CCmdUI* cmdUI)
{
    cmdUI->Enable(!GetActiveDocument()->GetPathName().empty());
}

void CMainFrame::OnUpdateFileSave(CCmdUI* cmdUI)
{
    cmdUI->Enable(false);
}

void CMainFrame::OnViewGoToLine()
{
    // The dialog gets the last line and the selected block's line, both in the editor's count; the
    // second is -1 when nothing is selected.
    CGoToLineDlg dialog(GetLastEditorLine(), SelectedEditorLine(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ShowLineOfEditor(dialog.GetLine());
}

void CMainFrame::ShowLineOfEditor(int editorLine)
{
    // The line is converted to the document's count for the search, but the message names the line
    // as the user gave it.
    if (GetActiveView()->GoToLine(GetActiveDocument()->GetEditorLines().ReaderLine(editorLine)))
        SetMessageText({});
    else
        SetMessageText(GetResources().LoadString(IDS_LINE_BEFORE_FIRST_BLOCK).arg(editorLine));
}

int CMainFrame::SelectedEditorLine() const
{
    const CDaltrixDoc* doc = GetActiveDocument();
    // The selection is tested first, so a line is converted only when a block is selected.
    return doc->GetSelected() ? doc->GetEditorLines().EditorLine(doc->GetSelectedLine()) : -1;
}

void CMainFrame::OnProblemChosen(CProblemsPane::Place place)
{
    ShowLineOfEditor(place.line);
    // A command of spaces counts as none, just as CEditorCommand::IsEmpty has it. The map has been
    // moved by then, so the choice has its effect without an editor.
    if (m_editorChoice.GetCommand().trimmed().isEmpty())
        return;
    // Pane 0 keeps what the map said unless the editor has more to say.
    const QString failure = m_editorStarter->Start(m_editorChoice.GetCommand(), GetActiveDocument()->GetPathName(),
                                                   place.line, std::max(place.column, 1));
    // Start is called directly and not through OpenInEditor, which sets pane 0 even when there is
    // no failure and would wipe a message from ShowLineOfEditor.
    if (!failure.isEmpty())
        SetMessageText(failure);
}

void CMainFrame::OnContentsRead(bool anotherFile)
{
    const CReadProblems& problems = GetActiveDocument()->GetProblems();
    // Must be read before ShowProblems replaces the rows. When the same file is read again, going
    // from 0 to 3 problems shows the pane; going from 3 to 5, or from 3 to 0, leaves it open or
    // closed as it was.
    const bool hadProblems = m_problemsPane->RowCount() > 0;
    m_problemsPane->ShowProblems(problems);
    if (anotherFile)
        m_problemsPane->setVisible(!problems.IsEmpty());
    else if (!hadProblems && !problems.IsEmpty())
        m_problemsPane->show();
}

void CMainFrame::OnViewProblems()
{
    // isHidden tells whether the pane itself was hidden. isVisible would also be false while the
    // whole frame is not shown, and the command would then act the wrong way round.
    m_problemsPane->setVisible(m_problemsPane->isHidden());
}

void CMainFrame::OnUpdateViewProblems(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(!m_problemsPane->isHidden());
}

void CMainFrame::OnUpdateViewGoToLine(CCmdUI* cmdUI)
{
    cmdUI->Enable(!GetActiveDocument()->GetObjects().empty());
}

void CMainFrame::OnViewOpenInEditor()
{
    // Tested here as well as in the update handler, so that a call without a selection does not
    // hand line -1 to the editor.
    if (GetActiveDocument()->GetSelected() != nullptr)
        OpenInEditor(SelectedEditorLine(), 1);
}

void CMainFrame::OnUpdateViewOpenInEditor(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetActiveDocument()->GetSelected() != nullptr);
}

void CMainFrame::OnViewEditorSettings()
{
    // The dialog starts from the saved command, while the editor is started with GetCommand.
    // Cancelling leaves the saved one as it was.
    CEditorSettingsDlg dialog(m_editorChoice.GetSavedCommand(), EditorPresetsOnPath(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_editorChoice.SaveCommand(dialog.GetCommand());
}

void CMainFrame::OpenInEditor(int editorLine, int column)
{
    // An empty result, meaning no failure, clears pane 0. A failure that shows only after the
    // start arrives later through FailedAtOnce.
    SetMessageText(
        m_editorStarter->Start(m_editorChoice.GetCommand(), GetActiveDocument()->GetPathName(), editorLine, column));
}

std::string CMainFrame::GetShownFile() const
{
    // CLineServer compares this with the path of a request character by character, so another
    // spelling of the same file does not match.
    return GetActiveDocument()->GetPathName();
}

int CMainFrame::GetLastEditorLine() const
{
    const CDaltrixDoc* doc = GetActiveDocument();
    // The count of lines read is in the document's own numbering. The converted value bounds both
    // the go-to-line dialog and the lines CLineServer accepts.
    return doc->GetEditorLines().EditorLine(doc->GetLinesRead());
}

bool CMainFrame::IsReading() const
{
    // The qualified name is needed: a plain IsReading() would call this override again without
    // end.
    return CFrameWnd::IsReading();
}

void CMainFrame::ShowEditorLine(int editorLine)
{
    // CLineServer calls this only when no read is running, the path matches and the line is not
    // past the end. The block is selected before the window is brought forward.
    ShowLineOfEditor(editorLine);
    ActivateFrame();
}

void CMainFrame::OnReadStarted()
{
    BeginRead();
}

void CMainFrame::OnReadProgress(std::uint64_t bytesRead, std::uint64_t fileSize)
{
    ContinueRead(bytesRead, fileSize);
}

void CMainFrame::OnReadEnded()
{
    EndRead();
}

void CMainFrame::OnUpdateFrameTitle()
{
    CFrameWnd::OnUpdateFrameTitle();
    // The follower is used without a null test, so the title must not be updated before OnCreate
    // has made it.
    m_follower->OnDocumentChanged();
}
