#pragma once

#include "WinApp.h"

// The daltrix application: its start-up binds the scenery document, the main
// frame and the map view, and opens what the command line names.
//
// With the setting "Settings"/"WholeDrawingOnOpen" on, or with "--fit" on the
// command line for one run, every file opened ends shown whole, as Home shows it.
// The setting is off at first; it is written when the user changed it.
class CDaltrixApp : public CWinApp {
public:
    explicit CDaltrixApp(std::vector<std::string> arguments);

    bool InitInstance() override;
    int ExitInstance() override;
    // The about box.
    void OnAppAbout();

    // Turns the whole drawing on open on or off.
    void OnViewWholeDrawingOnOpen();
    void OnUpdateViewWholeDrawingOnOpen(CCmdUI* cmdUI);
    bool ShowsWholeDrawingOnOpen() const { return m_wholeDrawingOnOpen; }

protected:
    void OnDocumentOpened() override;

private:
    // As the run began: the setting, or --fit.
    bool m_wholeDrawingOnOpenAtStart = false;
    bool m_wholeDrawingOnOpen = false;
};
