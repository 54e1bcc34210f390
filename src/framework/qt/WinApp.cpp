/*
 * Runs the program from start-up to exit and handles its settings, command line, file opening,
 * printing and recent-file menu. Run takes InitInstance, the event loop and ExitInstance in turn;
 * false from InitInstance skips only the loop. The open dialog, the recent files and the command
 * line meet in OpenDocumentFile, which hands the document template a canonical path and records a
 * success in the recent-file list. SetRegistryKey must come before LoadStdProfileSettings, which
 * reads the profile it creates; with a null profile the program runs on defaults and saves
 * nothing. The template must be added before a document is opened.
 */
#include "framework/qt/WinApp.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

#include "framework/core/CanonicalPath.h"
#include "framework/core/Document.h"
#include "framework/qt/CmdUI.h"
#include "framework/qt/CommandLineInfo.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/PathText.h"
#include "framework/qt/RecentFileList.h"
#include "framework/qt/Resources.h"
#include "framework/qt/SingleDocTemplate.h"
#include "framework/qt/TerminationSignals.h"
#include "framework/qt/View.h"
#include "framework/qt/VisibleQString.h"

namespace {

// Set by the constructor and cleared by the destructor, so AfxGetApp gives null outside the
// application object's life.
CWinApp* g_pApp = nullptr;

const QString kRecentFileSection = QStringLiteral("Recent File List");
const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");

} // namespace

CWinApp::CWinApp(const CResources& resources, std::vector<std::string> arguments)
    : m_resources(resources), m_arguments(std::move(arguments))
{
    g_pApp = this;
    MapCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    MapCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, [this](unsigned int id) { OnOpenRecentFile(id); });
    MapUpdate(ID_FILE_MRU_FILE1, [this](CCmdUI* cmdUI) { OnUpdateRecentFileMenu(cmdUI); });
}

CWinApp::~CWinApp()
{
    g_pApp = nullptr;
}

int CWinApp::Run()
{
    // Ended by a signal, the program ends as when its window is closed: the
    // settings are written and what it holds is let go. A read in progress ends
    // first, as for a window closed during it.
    CTerminationSignals termination;
    // The handler object is a local of Run, so it still takes the signals while ExitInstance
    // writes the settings; a signal then does not cut the writing short.
    QObject::connect(&termination, &CTerminationSignals::Received, [this] {
        if (CFrameWnd* frame = GetMainWnd())
            frame->close();
        // Ends the event loop also when there is no main window whose closing could end it.
        QCoreApplication::quit();
    });
    if (InitInstance())
        QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    // Either pointer may be null: the profile when the settings were refused or dropped, the list
    // when LoadStdProfileSettings was not called. Nothing is written then, but the exit status is
    // returned all the same.
    if (m_pProfile != nullptr && m_pRecentFileList != nullptr) {
        m_pRecentFileList->WriteList(*m_pProfile);
        if (m_nNumPreviewPages != 0)
            m_pProfile->setValue(kPreviewPagesKey, m_nNumPreviewPages);
        m_pProfile->sync();
    }
    return m_nExitCode;
}

CFrameWnd* CWinApp::GetMainWnd() const
{
    // Null until a template is added; after that, whatever frame the template has.
    return m_pDocTemplate == nullptr ? nullptr : m_pDocTemplate->GetFrame();
}

void CWinApp::SetRegistryKey(const QString& organisation)
{
    QCoreApplication::setOrganizationName(organisation);
    // The title has to be set before the path is built, since applicationName gives the file its
    // name: organisation "Org" and title "App" end in "Org/App.conf".
    QCoreApplication::setApplicationName(m_resources.LoadString(AFX_IDS_APP_TITLE));
    // Where Qt keeps a user's native settings on Linux. QSettings gets that one file
    // alone, so that it reads no other. It would wait for ever reading a FIFO, so
    // anything but a regular file there is neither read nor written.
    const QString path = QStringLiteral("%1/%2/%3.conf")
                             .arg(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), organisation,
                                  QCoreApplication::applicationName());
    const QFileInfo file(path);
    // A path where nothing exists yet passes this test, so a first run gets its settings file. On
    // the early return m_pProfile stays null, which the other methods take as having no settings.
    if (file.exists() && !file.isFile()) {
        ReportOnStandardError(m_resources.LoadString(IDS_SETTINGS_NOT_A_FILE).arg(VisibleText(path)));
        return;
    }
    m_pProfile = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void CWinApp::LoadStdProfileSettings(int maxRecentFiles)
{
    // The list is made even without a profile, so recent files work during the session and are
    // merely not saved.
    m_pRecentFileList = std::make_unique<CRecentFileList>(kRecentFileSection, maxRecentFiles);
    if (m_pProfile == nullptr)
        return;
    m_pRecentFileList->ReadList(*m_pProfile);
    // A missing or unreadable number becomes 0, the value that ExitInstance does not write back.
    m_nNumPreviewPages = m_pProfile->value(kPreviewPagesKey, 0).toInt();
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate)
{
    m_pDocTemplate = std::move(docTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    // The first argument is the program's name and is skipped. An empty vector has no element to
    // skip, so it is left alone.
    if (!m_arguments.empty())
        info.ParseCommandLine({m_arguments.begin() + 1, m_arguments.end()});
}

int CWinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    if (m_pProfile == nullptr)
        return defaultValue;
    // The default stands in only for a missing entry; a stored text that is no number gives 0.
    return m_pProfile->value(section + QLatin1Char('/') + entry, defaultValue).toInt();
}

void CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    if (m_pProfile != nullptr)
        m_pProfile->setValue(section + QLatin1Char('/') + entry, value);
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    // Help, version and printing all return false, so the event loop is not started for them. The
    // default case leaves the switch to open a new document or the named file.
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::AppHelp:
        return TellAndEnd(m_resources.LoadString(IDS_COMMAND_LINE_USAGE));
    case CCommandLineInfo::AppVersion:
        return TellAndEnd(QStringLiteral("%1 %2").arg(m_resources.LoadString(AFX_IDS_APP_TITLE),
                                                      QCoreApplication::applicationVersion()));
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        return PrintFromCommandLine(info);
    default:
        break;
    }
    // The empty message makes FailStart set the exit status to 1 without printing anything.
    if (info.m_strFileName.empty())
        return m_pDocTemplate->OpenNewDocument(true) != nullptr || FailStart({});
    if (OpenDocumentFile(info.m_strFileName) == nullptr) {
        // The window shows once the file is open. A file that cannot be opened
        // shows none; a read that fails after that is told in the window, as for
        // a file opened from the menu.
        const CFrameWnd* frame = GetMainWnd();
        // A hidden frame that was not closed was never shown, so the failure goes to stderr with
        // exit status 1. A frame closed during the read is hidden too, but passes on:
        // ReportOpenFailure stays silent for it and the return below gives false with the status
        // unchanged.
        if (frame == nullptr || (frame->isHidden() && !frame->IsClosed()))
            return FailStart(m_resources.LoadString(AFX_IDS_CANNOT_OPEN_FILE)
                                 .arg(VisiblePath(info.m_strFileName), DescribeOpenError()));
        ReportOpenFailure(info.m_strFileName);
    }
    // Closed while the file was read, the window ends the program now that the read is over.
    return !GetMainWnd()->IsClosed();
}

bool CWinApp::TellAndEnd(const QString& text)
{
    // With the profile gone, ExitInstance skips its writing and returns the exit status, still 0
    // unless something failed earlier.
    std::printf("%s\n", text.toLocal8Bit().constData());
    // Asking how to start is no session: the settings stay as they were.
    m_pProfile.reset();
    return false;
}

bool CWinApp::PrintFromCommandLine(const CCommandLineInfo& info)
{
    if (info.m_strFileName.empty())
        return FailStart(m_resources.LoadString(AFX_IDS_NO_FILE_TO_PRINT));
    // The document is opened without showing the window, yet it enters the recent-file list like
    // any other, and ExitInstance saves that list.
    if (OpenDocumentFile(info.m_strFileName, false) == nullptr)
        return FailStart(
            m_resources.LoadString(AFX_IDS_CANNOT_OPEN_FILE).arg(VisiblePath(info.m_strFileName), DescribeOpenError()));

    const bool toNamedPrinter = info.m_nShellCommand == CCommandLineInfo::FilePrintTo;
    const QPrinterInfo printerInfo = toNamedPrinter ? QPrinterInfo::printerInfo(info.m_strPrinterName)
                                                    : QPrinterInfo::defaultPrinter();
    // Null when no printer has the given name or, without a name, when the system has no default
    // printer.
    if (printerInfo.isNull()) {
        return FailStart(toNamedPrinter
                             ? m_resources.LoadString(AFX_IDS_NO_PRINTER_NAMED).arg(VisibleText(info.m_strPrinterName))
                             : m_resources.LoadString(AFX_IDS_NO_PRINTER));
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    if (!PrintDirect(printer))
        return FailStart(m_resources.LoadString(AFX_IDS_CANNOT_PRINT)
                             .arg(VisiblePath(info.m_strFileName), VisibleText(printerInfo.printerName())));
    // The job is done: the program ends without showing its window.
    return false;
}

bool CWinApp::PrintDirect(QPrinter& printer)
{
    // Needs a frame with an active view, so a document must have been opened first, as
    // PrintFromCommandLine does.
    return GetMainWnd()->GetActiveView()->PrintDirect(printer);
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path, bool makeVisible)
{
    const std::string canonical = CanonicalPath(path);
    CDocument* open = m_pDocTemplate->GetDocument();
    // Comparing canonical paths finds the open document under another spelling, such as a relative
    // path. It is returned without being read again, without a change to the recent-file list and
    // without OnDocumentOpened.
    if (open != nullptr && open->GetPathName() == canonical) {
        if (makeVisible)
            GetMainWnd()->ActivateFrame();
        return open;
    }
    CDocument* document = m_pDocTemplate->OpenDocumentFile(canonical, makeVisible);
    if (document == nullptr)
        return nullptr;
    // The list keeps text, not bytes, so the check comes before the conversion. The canonical path
    // is stored, which lets an entry work from any current folder.
    if (m_pRecentFileList != nullptr && PathIsText(canonical))
        m_pRecentFileList->Add(PathToText(canonical));
    if (makeVisible)
        OnDocumentOpened();
    return document;
}

CDocument* CWinApp::OpenDocumentFile(const QString& path, bool makeVisible)
{
    return OpenDocumentFile(TextToPath(path), makeVisible);
}

void CWinApp::OnFileNew()
{
    m_pDocTemplate->OpenNewDocument(true);
}

void CWinApp::OnFileOpen()
{
    QFileDialog dialog(GetMainWnd(), m_resources.LoadString(AFX_IDS_OPENFILE));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The filter shows its own name only; its pattern takes every file, also one
    // without a dot in its name.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(m_resources.LoadString(AFX_IDS_ALLFILTER) + QStringLiteral(" (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenChosenFile(TextToPath(dialog.selectedFiles().constFirst()));
}

void CWinApp::OpenChosenFile(const std::string& path)
{
    if (OpenDocumentFile(path) == nullptr)
        ReportOpenFailure(path);
}

void CWinApp::OnOpenRecentFile(unsigned int id)
{
    // The identifiers are consecutive, so the third entry's gives index 2. The list may hold fewer
    // files than there are identifiers, hence the range check.
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (m_pRecentFileList == nullptr || index >= m_pRecentFileList->GetCount())
        return;
    // The path is copied out of the list because the report still needs it after Remove.
    const std::string path = TextToPath((*m_pRecentFileList)[index]);
    if (OpenDocumentFile(path) != nullptr)
        return;
    // A failed open adds nothing to the list, so the index still names the same entry.
    m_pRecentFileList->Remove(index);
    ReportOpenFailure(path);
}

// Rebuilds the recent files in the menu. The first entry's action stays in place as the anchor,
// and shows the resource's text, disabled, while the list is empty; the others are taken out and
// put back as needed.
void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI)
{
    const int count = m_pRecentFileList == nullptr ? 0 : m_pRecentFileList->GetCount();
    cmdUI->Enable(count > 0);
    if (m_pRecentFileList == nullptr || cmdUI->m_pMenu == nullptr)
        return;
    CFrameWnd* frame = GetMainWnd();
    QMenu* menu = cmdUI->m_pMenu;
    // Runs to GetSize, not to the current count, so that entries left from a longer list go too.
    for (int index = 1; index < m_pRecentFileList->GetSize(); ++index)
        menu->removeAction(frame->GetCommandAction(ID_FILE_MRU_FILE1 + index));

    if (count == 0) {
        cmdUI->m_pAction->setText(m_resources.LoadMenuText(ID_FILE_MRU_FILE1));
        return;
    }
    const QString currentFolder = QDir::currentPath();
    const QList<QAction*> entries = menu->actions();
    // The menu's actions are read after the removal, so this is the first action behind the recent
    // files. Inserting each entry before it keeps their order: with three files, 1 and then 2 land
    // behind 0. If the anchor is last, value gives null and insertAction appends.
    QAction* following = entries.value(entries.indexOf(cmdUI->m_pAction) + 1);
    for (int index = 0; index < count; ++index) {
        QAction* action = frame->GetCommandAction(ID_FILE_MRU_FILE1 + index);
        action->setText(m_pRecentFileList->GetMenuText(index, currentFolder));
        if (index > 0)
            menu->insertAction(following, action);
    }
}

void CWinApp::OnAppExit()
{
    // Leaves through the window's own close, so the exit command ends the program the same way as
    // closing the window.
    GetMainWnd()->close();
}

void CWinApp::ReportOpenFailure(const std::string& path) const
{
    // Closed during the read, the window has no one left to tell.
    if (GetMainWnd()->IsClosed())
        return;
    QMessageBox::warning(
        GetMainWnd(), m_resources.LoadString(AFX_IDS_APP_TITLE),
        m_resources.LoadString(AFX_IDP_FAILED_TO_OPEN_DOC).arg(VisiblePath(CanonicalPath(path)), DescribeOpenError()));
}

bool CWinApp::FailStart(const QString& message)
{
    if (!message.isEmpty())
        ReportOnStandardError(message);
    // Run returns this status through ExitInstance; callers pass the false on to end the start-up.
    m_nExitCode = 1;
    return false;
}

void CWinApp::ReportOnStandardError(const QString& message) const
{
    ::ReportOnStandardError(m_resources, message);
}

QString CWinApp::DescribeOpenError() const
{
    // The document keeps the error of its last open, so this has to be asked before another file
    // is opened.
    return QString::fromLocal8Bit(m_pDocTemplate->GetDocument()->GetOpenError().message());
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

// Takes the resources as an argument and so works without an application object.
void ReportOnStandardError(const CResources& resources, const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(resources.LoadString(AFX_IDS_APP_TITLE)), qPrintable(message));
}
