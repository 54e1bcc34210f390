#pragma once

#include <memory>
#include <optional>
#include <string>

#include "WinApp.h"

class CCommandLineInfo;
class CEditorChoice;
class CLineServer;

// The daltrix application: its start-up binds the scenery document, the main
// frame and the map view, and opens what the command line names. A window
// listens for lines handed over from the user's editor (see CLineServer); a
// start with --line hands its line to the window that shows the file and ends,
// or opens the file at that line when none does.
//
// With the setting "Settings"/"WholeDrawingOnOpen" on, or with "--fit" on the
// command line for one run, every file opened ends shown whole, as Home shows it.
// The setting is off at first; it is written when the user changed it.
class CDaltrixApp : public CWinApp {
public:
    explicit CDaltrixApp(std::vector<std::string> arguments);
    ~CDaltrixApp() override;

    bool InitInstance() override;
    int ExitInstance() override;
    // The about box.
    void OnAppAbout();

    // Turns the whole drawing on open on or off.
    void OnViewWholeDrawingOnOpen();
    void OnUpdateViewWholeDrawingOnOpen(CCmdUI* cmdUI);
    bool ShowsWholeDrawingOnOpen() const { return m_wholeDrawingOnOpen; }
    // The window's end of the line link, once the window is up.
    CLineServer& GetLineServer() const { return *m_lineServer; }

protected:
    void OnDocumentOpened() override;

private:
    // A line for a window: false when a window took it or the start is to end
    // for it; then the exit status tells which.
    bool HandOverLine(const CCommandLineInfo& info, int line);
    // Shows the line in the new window; a line past the end of the file is told
    // on stderr and in pane 0.
    void ShowLineFromCommandLine(int line);

    // As the run began: the setting, or --fit.
    bool m_wholeDrawingOnOpenAtStart = false;
    bool m_wholeDrawingOnOpen = false;
    std::unique_ptr<CEditorChoice> m_editorChoice;
    std::unique_ptr<CLineServer> m_lineServer;
};
