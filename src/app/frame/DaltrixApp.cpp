/*
 * Starts the program, routes its application-wide commands and keeps the setting for showing the
 * whole drawing on opening. InitInstance goes from the command line to the settings, the language,
 * the document template and the first frame, and then adds the layers and the line server, which
 * need that frame. The whole-drawing choice is held in two flags, its value at the start and its
 * value now. Commands change only the second, and ExitInstance compares the two.
 */
#include "app/frame/DaltrixApp.h"

#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>

#include "app/editor/EditorChoice.h"
#include "app/editor/EditorCommand.h"
#include "app/editor/EditorStarter.h"
#include "app/frame/AboutDlg.h"
#include "app/frame/EditorLink.h"
#include "app/frame/LanguageChoice.h"
#include "app/frame/LayerCommands.h"
#include "app/frame/MainFrame.h"
#include "app/link/LineServer.h"
#include "framework/qt/CmdUI.h"
#include "framework/qt/CommandLineInfo.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "framework/qt/SingleDocTemplate.h"
#include "framework/qt/VisibleQString.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"
#include "view/DaltrixView.h"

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
    MapCommand(ID_VIEW_LANGUAGE, [this] { OnViewLanguage(); });
    // Without settings there is nowhere to keep the choice.
    MapUpdate(ID_VIEW_LANGUAGE, [this](CCmdUI* cmdUI) { cmdUI->Enable(GetProfile() != nullptr); });
    MapCommand(ID_VIEW_WHOLE_DRAWING_ON_OPEN, [this] { OnViewWholeDrawingOnOpen(); });
    MapUpdate(ID_VIEW_WHOLE_DRAWING_ON_OPEN, [this](CCmdUI* cmdUI) { OnUpdateViewWholeDrawingOnOpen(cmdUI); });
}

// The server goes before the frame it serves.
CDaltrixApp::~CDaltrixApp() = default;

bool CDaltrixApp::InitInstance()
{
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // A command for this run that cannot be split ends the start here, before the settings are
    // used or a frame is made. Unknown switches and languages, below, are only reported, and the
    // start goes on.
    if (cmdInfo.m_editorCommand) {
        if (const QString problem = EditorCommandSplitProblem(CEditorCommand(*cmdInfo.m_editorCommand), true);
            !problem.isEmpty())
            return FailStart(problem);
    }
    for (const std::string& unknown : cmdInfo.m_unknownSwitches)
        ReportOnStandardError(GetResources().LoadString(IDS_UNKNOWN_SWITCH).arg(VisiblePath(unknown)));

    SetRegistryKey(QStringLiteral("Veltram-Soft"));
    if (cmdInfo.m_language && !DaltrixLanguages().contains(*cmdInfo.m_language))
        ReportOnStandardError(
            GetResources()
                .LoadString(IDS_LANGUAGE_UNKNOWN)
                .arg(VisibleText(*cmdInfo.m_language), DaltrixLanguages().join(QStringLiteral(", "))));
    // Before anything shows a text.
    LoadDaltrixLanguage(ChooseLanguage(cmdInfo.m_language, GetProfile(), QLocale::system().uiLanguages()));
    LoadStdProfileSettings(4);
    // Set before ProcessShellCommand, because the frame factory below dereferences it when it
    // makes the frame.
    m_editorChoice = std::make_unique<CEditorChoice>(cmdInfo.m_editorCommand, GetProfile());
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        GetResources(), [] { return std::make_unique<CDaltrixDoc>(); },
        [this] { return new CMainFrame(*m_editorChoice, GetProfile()); },
        [](CDocument* document) {
            auto* view = new CDaltrixView;
            view->SetDocument(document);
            return view;
        }));

    // With 0 saved and --fit given, both flags start true. Left alone, they are equal at the exit
    // and the saved 0 stays; switched off once, they differ and 0 is written. Both are set before
    // ProcessShellCommand, so that OnDocumentOpened finds them ready for a document opened at the
    // start.
    m_wholeDrawingOnOpenAtStart = GetProfileInt(kSettingsSection, kWholeDrawingOnOpenEntry, 0) != 0
        || cmdInfo.m_bShowWholeDrawing;
    m_wholeDrawingOnOpen = m_wholeDrawingOnOpenAtStart;
    if (!ProcessShellCommand(cmdInfo))
        return false;
    // The cast holds because the template above makes its frames as CMainFrame.
    auto& frame = static_cast<CMainFrame&>(*GetMainWnd());
    QStringList layers;
    for (const std::string& layer : cmdInfo.m_layerFiles)
        layers.append(QFile::decodeName(layer.c_str()));
    frame.GetLayerCommands().AddLayers(layers);
    m_lineServer = std::make_unique<CLineServer>(frame.GetEditorLink());
    // Connected before Listen, so that a failure signalled during that call still reaches the
    // frame's message text.
    QObject::connect(m_lineServer.get(), &CLineServer::CannotListen, &frame, &CMainFrame::SetMessageText);
    m_lineServer->Listen();
    return true;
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
    m_wholeDrawingOnOpen = !m_wholeDrawingOnOpen;
}

void CDaltrixApp::OnUpdateViewWholeDrawingOnOpen(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_wholeDrawingOnOpen ? 1 : 0);
}

void CDaltrixApp::OnDocumentOpened()
{
    // The template makes its views as CDaltrixView, which the cast relies on.
    if (m_wholeDrawingOnOpen)
        static_cast<CDaltrixView*>(GetMainWnd()->GetActiveView())->ShowWholeDrawingAsOpened();
}

void CDaltrixApp::OnViewLanguage()
{
    // The names keep the order of DaltrixLanguages(), so a name's index leads back to its language
    // below.
    QStringList names;
    for (const QString& language : DaltrixLanguages())
        names.append(LanguageName(language));
    bool chosen = false;
    // The list is not editable, so the name returned is one of those offered; cancelling leaves
    // chosen false and nothing is kept.
    const QString name = QInputDialog::getItem(
        GetMainWnd(), GetResources().LoadString(IDS_LANGUAGE_CAPTION), GetResources().LoadString(IDS_LANGUAGE_PROMPT),
        names, static_cast<int>(DaltrixLanguages().indexOf(DaltrixLanguage())), false, &chosen);
    if (!chosen)
        return;
    // Dereferencing the profile relies on the update handler in the constructor, which disables
    // this command when there is none. The texts already loaded stay as they are; InitInstance
    // reads the choice at the next start.
    KeepLanguage(*GetProfile(), DaltrixLanguages().at(names.indexOf(name)));
    QMessageBox::information(GetMainWnd(), GetResources().LoadString(AFX_IDS_APP_TITLE),
                             GetResources().LoadString(IDS_LANGUAGE_AT_NEXT_START));
}

void CDaltrixApp::OnAppAbout()
{
    CAboutDlg aboutDlg(GetMainWnd());
    aboutDlg.exec();
}
