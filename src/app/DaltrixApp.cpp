/*
 * Carries a run from command line to exit. InitInstance first tries to hand a requested line to a
 * window already open, and only when the start goes on does it load settings, register the
 * document template, open the file and begin listening for lines itself. The whole-drawing flag is
 * held twice, as the run began and as it stands now: OnDocumentOpened acts on the current value,
 * and ExitInstance compares the two to decide whether to store it.
 */
#include "DaltrixApp.h"

#include <QGuiApplication>

#include "AboutDlg.h"
#include "CanonicalPath.h"
#include "CmdUI.h"
#include "CommandLineInfo.h"
#include "DaltrixDoc.h"
#include "DaltrixIds.h"
#include "DaltrixResources.h"
#include "DaltrixView.h"
#include "EditorChoice.h"
#include "EditorCommand.h"
#include "EditorStarter.h"
#include "FrameworkIds.h"
#include "LineClient.h"
#include "LineMessage.h"
#include "LineServer.h"
#include "MainFrame.h"
#include "Resources.h"
#include "SingleDocTemplate.h"
#include "VisibleQString.h"

namespace {

const QString kSettingsSection = QStringLiteral("Settings");
const QString kWholeDrawingOnOpenEntry = QStringLiteral("WholeDrawingOnOpen");

} // namespace

CDaltrixApp::CDaltrixApp(std::vector<std::string> arguments) : CWinApp(DaltrixResources(), std::move(arguments))
{
    QCoreApplication::setApplicationVersion(kDaltrixVersion);
    // The desktop finds the program's entry, and so its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("daltrix"));
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    MapCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    MapCommand(ID_VIEW_WHOLE_DRAWING_ON_OPEN, [this] { OnViewWholeDrawingOnOpen(); });
    MapUpdate(ID_VIEW_WHOLE_DRAWING_ON_OPEN, [this](CCmdUI* cmdUI) { OnUpdateViewWholeDrawingOnOpen(cmdUI); });
}

// The server goes before the frame it serves.
CDaltrixApp::~CDaltrixApp() = default;

bool CDaltrixApp::InitInstance()
{
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // An editor command that cannot be split ends the start here, before settings are read or a
    // window is made.
    if (cmdInfo.m_editorCommand) {
        if (const QString problem = EditorCommandSplitProblem(CEditorCommand(*cmdInfo.m_editorCommand), true);
            !problem.isEmpty())
            return FailStart(problem);
    }
    // A line handed to a window is no session of this program: it ends before it
    // reads or writes any settings.
    const bool takesWindow = cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew
        || cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen;
    std::optional<int> line;
    // With any other shell command the line is not even parsed, so a malformed one goes
    // unreported.
    if (cmdInfo.m_line && takesWindow) {
        line = ParseLineNumber(*cmdInfo.m_line);
        if (!line)
            return FailStart(GetResources()
                                 .LoadString(IDS_LINE_NOT_A_NUMBER)
                                 .arg(QString::fromStdString(VisibleText(*cmdInfo.m_line))));
        // True means that no window has the file and this process opens it; false ends the start,
        // whether the line was shown elsewhere or failed.
        if (!HandOverLine(cmdInfo, *line))
            return false;
    }

    SetRegistryKey(QStringLiteral("Veltram-Soft"));
    LoadStdProfileSettings(4);
    // Must exist before a frame is made, because the frame factory below dereferences it.
    m_editorChoice = std::make_unique<CEditorChoice>(cmdInfo.m_editorCommand, GetProfile());
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        GetResources(), [] { return std::make_unique<CDaltrixDoc>(); },
        [this] { return new CMainFrame(*m_editorChoice); },
        [](CDocument* document) {
            auto* view = new CDaltrixView;
            view->SetDocument(document);
            return view;
        }));

    // With 0 stored and --fit given, both flags start true, so an untouched run writes nothing;
    // switching off once then writes 0, and switching twice writes nothing.
    m_wholeDrawingOnOpenAtStart = GetProfileInt(kSettingsSection, kWholeDrawingOnOpenEntry, 0) != 0
        || cmdInfo.m_bShowWholeDrawing;
    // Set before ProcessShellCommand, so that a file opened there already follows it.
    m_wholeDrawingOnOpen = m_wholeDrawingOnOpenAtStart;
    if (!ProcessShellCommand(cmdInfo))
        return false;
    if (line)
        ShowLineFromCommandLine(*line);
    // Comes last because the server needs the main window, which exists only once the shell
    // command has run.
    m_lineServer = std::make_unique<CLineServer>(static_cast<CMainFrame&>(*GetMainWnd()));
    m_lineServer->Listen();
    return true;
}

bool CDaltrixApp::HandOverLine(const CCommandLineInfo& info, int line)
{
    // Stays empty when no file is named; that decides below whether finding no window is an error.
    const std::string path = info.m_strFileName.empty() ? std::string() : CanonicalPath(info.m_strFileName);
    const CLineHandOff handOff = HandLineToWindow(path, line);
    const CResources& resources = GetResources();
    switch (handOff.outcome) {
    case CLineHandOff::Shown:
        return false;
    case CLineHandOff::NoWindow:
        // With a file the start goes on and opens it; without one there is nothing to show the
        // line in.
        if (!path.empty())
            return true;
        return FailStart(resources.LoadString(IDS_NO_WINDOW_FOR_LINE).arg(line));
    case CLineHandOff::PastEnd:
        // Names the path from the answer, since the command line may have given none.
        return FailStart(resources.LoadString(IDS_LINE_PAST_END_OF_FILE)
                             .arg(QString::number(line), VisiblePath(handOff.path), QString::number(handOff.lastLine)));
    case CLineHandOff::NotTaken:
        break;
    }
    return FailStart(resources.LoadString(IDS_LINE_NOT_TAKEN).arg(QString::number(line), VisiblePath(handOff.path)));
}

void CDaltrixApp::ShowLineFromCommandLine(int line)
{
    auto& frame = static_cast<CMainFrame&>(*GetMainWnd());
    if (frame.GetShownFile().empty())
        return;
    // The last line itself is accepted: in a file of 120 lines, 120 is shown and 121 is reported,
    // and the window stays open either way.
    if (const int lastLine = frame.GetLastEditorLine(); line > lastLine) {
        ReportOnStandardError(
            GetResources()
                .LoadString(IDS_LINE_PAST_END_OF_FILE)
                .arg(QString::number(line), VisiblePath(frame.GetShownFile()), QString::number(lastLine)));
        frame.SetMessageText(
            GetResources().LoadString(IDS_LINE_PAST_END).arg(QString::number(line), QString::number(lastLine)));
        return;
    }
    frame.ShowEditorLine(line);
}

int CDaltrixApp::ExitInstance()
{
    // --fit holds for its run only: the setting changes only when the user changed it.
    if (m_wholeDrawingOnOpen != m_wholeDrawingOnOpenAtStart)
        WriteProfileInt(kSettingsSection, kWholeDrawingOnOpenEntry, m_wholeDrawingOnOpen ? 1 : 0);
    return CWinApp::ExitInstance();
}

void CDaltrixApp::OnViewWholeDrawingOnOpen()
{
    // Flips only the flag; the drawing on display stays as it is until a file is next opened.
    m_wholeDrawingOnOpen = !m_wholeDrawingOnOpen;
}

void CDaltrixApp::OnUpdateViewWholeDrawingOnOpen(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_wholeDrawingOnOpen ? 1 : 0);
}

void CDaltrixApp::OnDocumentOpened()
{
    // The cast holds because the one template registered in InitInstance makes only CDaltrixView
    // views.
    if (m_wholeDrawingOnOpen)
        static_cast<CDaltrixView*>(GetMainWnd()->GetActiveView())->ShowWholeDrawingAsOpened();
}

void CDaltrixApp::OnAppAbout()
{
    CAboutDlg aboutDlg(GetMainWnd());
    aboutDlg.exec();
}
