#pragma once

#include "WinApp.h"

// The daltrix application: its start-up binds the scenery document, the main
// frame and the map view, and opens what the command line names.
class CDaltrixApp : public CWinApp {
public:
    explicit CDaltrixApp(std::vector<std::string> arguments);

    bool InitInstance() override;
    // The about box.
    void OnAppAbout();
};
