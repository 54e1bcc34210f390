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
class CDaltrixApp : public CWinApp {
public:
    explicit CDaltrixApp(std::vector<std::string> arguments);
    ~CDaltrixApp() override;

    bool InitInstance() override;
    // The about box.
    void OnAppAbout();

protected:
    std::error_code GetOpenError() const override;

private:
    // A line for a window: false when a window took it or the start is to end
    // for it; then the exit status tells which.
    bool HandOverLine(const CCommandLineInfo& info, int line);
    // Shows the line in the new window; a line past the end of the file is told
    // on stderr and in pane 0.
    void ShowLineFromCommandLine(int line);

    std::unique_ptr<CEditorChoice> m_editorChoice;
    std::unique_ptr<CLineServer> m_lineServer;
};
