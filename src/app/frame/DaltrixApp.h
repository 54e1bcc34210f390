#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/qt/WinApp.h"

class CEditorChoice;
class CLineServer;

// The daltrix application: its start-up binds the scenery document, the main
// frame and the map view, and opens what the command line names. A window
// listens for lines handed over from the user's editor (see CLineServer and,
// for the start with --line that hands them over, LineCommand.h); pane 0 tells
// when it cannot. An unknown switch is ignored and told on stderr.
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
    void OnViewLanguage();

    // Turns the whole drawing on open on or off.
    void OnViewWholeDrawingOnOpen();
    void OnUpdateViewWholeDrawingOnOpen(CCmdUI* cmdUI);
    bool ShowsWholeDrawingOnOpen() const { return m_wholeDrawingOnOpen; }
    // The window's end of the line link, once the window is up.
    CLineServer& GetLineServer() const { return *m_lineServer; }

protected:
    void OnDocumentOpened() override;

private:
    // As the run began: the setting, or --fit.
    bool m_wholeDrawingOnOpenAtStart = false;
    bool m_wholeDrawingOnOpen = false;
    std::unique_ptr<CEditorChoice> m_editorChoice;
    std::unique_ptr<CLineServer> m_lineServer;
};
