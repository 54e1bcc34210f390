#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "framework/qt/CmdTarget.h"

class CCommandLineInfo;
class CDocument;
class CFrameWnd;
class CRecentFileList;
class CSingleDocTemplate;
class QPrinter;
class QSettings;
struct CResources;

// The application object: start-up, settings, the recent-file list, the command
// line and the commands that open files. Exactly one exists while the program
// runs; AfxGetApp finds it.
//
// Settings live in the file ~/.config/ORGANISATION/TITLE.conf, under the
// organisation set by SetRegistryKey and the application's title (in
// $XDG_CONFIG_HOME when that is set). This class writes nothing but the
// recent-file list, "Settings"/"PreviewPages" when that is not zero and what the
// application writes with WriteProfileInt, and only when the program ends; what
// else the program keeps there it writes through GetProfile. Anything but a
// regular file in that place is left alone: the
// program runs without settings and says so once on stderr.
class CWinApp : public CCmdTarget {
public:
    // The arguments as main received them, as bytes, the program's name first.
    CWinApp(const CResources& resources, std::vector<std::string> arguments);
    ~CWinApp() override;

    // Start-up; false ends the program at once, without an event loop.
    virtual bool InitInstance() = 0;
    // Writes the settings; returns the program's exit status.
    virtual int ExitInstance();
    // InitInstance, then the event loop until the main window closes, then
    // ExitInstance; SIGTERM and SIGINT close the main window.
    int Run();

    const CResources& GetResources() const { return m_resources; }
    CFrameWnd* GetMainWnd() const;
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }
    const CRecentFileList& GetRecentFileList() const { return *m_pRecentFileList; }

    // Opens the file and adds it to the recent-file list. The path is made
    // absolute and canonical first; when it is the document already open, the
    // window only comes to the front. Null when the file could not be read. A
    // name that is no valid text stays out of the list, which could not give it
    // back.
    CDocument* OpenDocumentFile(const std::string& path, bool makeVisible = true);
    // The same for a path as Qt gives it, from a dialog or the settings.
    CDocument* OpenDocumentFile(const QString& path, bool makeVisible = true);
    // Opens a file the user chose, in the open dialog or by dropping it on the
    // window; a message box tells when it cannot be read.
    void OpenChosenFile(const std::string& path);
    // One page of the open document on the printer, without a dialog.
    bool PrintDirect(QPrinter& printer);

protected:
    void SetRegistryKey(const QString& organisation);
    void LoadStdProfileSettings(int maxRecentFiles);
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    void ParseCommandLine(CCommandLineInfo& info) const;
    // A number kept in the settings under the section and the entry; the default
    // when there is none, or no settings.
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    // Keeps the number there, to be written when the program ends.
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    // A file was opened, read and shown in a window to be shown; the view has had
    // its initial update.
    virtual void OnDocumentOpened() {}
    // A new document, or the named file opened, or printed, or the usage or the
    // version told on stdout; false when the program is to end (after printing or
    // telling, on a failure told on stderr, or when the user closed the window
    // while the file was read).
    bool ProcessShellCommand(const CCommandLineInfo& info);

    void OnFileNew();
    void OnFileOpen();

    // The settings, or null while the program runs without them.
    QSettings* GetProfile() const { return m_pProfile.get(); }
    // Tells the user on stderr and makes the exit status 1; always false.
    bool FailStart(const QString& message);
    // "daltrix: " and the message, on a line of its own.
    void ReportOnStandardError(const QString& message) const;

private:
    void OnOpenRecentFile(unsigned int id);
    void OnUpdateRecentFileMenu(CCmdUI* cmdUI);
    void OnAppExit();

    bool PrintFromCommandLine(const CCommandLineInfo& info);
    // Prints the text on stdout; the run changes no settings. Always false.
    bool TellAndEnd(const QString& text);
    void ReportOpenFailure(const std::string& path) const;
    // Why the last open failed, as the document found it.
    QString DescribeOpenError() const;

    const CResources& m_resources;
    std::vector<std::string> m_arguments;
    std::unique_ptr<QSettings> m_pProfile;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    int m_nNumPreviewPages = 0;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    int m_nExitCode = 0;
};

CWinApp* AfxGetApp();

// The application's title, ": " and the message, on a line of its own on stderr.
void ReportOnStandardError(const CResources& resources, const QString& message);
