#include "DaltrixApp.h"

#include <QGuiApplication>

#include "AboutDlg.h"
#include "CommandLineInfo.h"
#include "DaltrixDoc.h"
#include "DaltrixResources.h"
#include "DaltrixView.h"
#include "FrameworkIds.h"
#include "MainFrame.h"
#include "SingleDocTemplate.h"

CDaltrixApp::CDaltrixApp(std::vector<std::string> arguments) : CWinApp(DaltrixResources(), std::move(arguments))
{
    QCoreApplication::setApplicationVersion(kDaltrixVersion);
    // The desktop finds the program's entry, and so its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("daltrix"));
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    MapCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
}

bool CDaltrixApp::InitInstance()
{
    SetRegistryKey(QStringLiteral("Veltram-Soft"));
    LoadStdProfileSettings(4);
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        GetResources(), [] { return std::make_unique<CDaltrixDoc>(); }, [] { return new CMainFrame; },
        [](CDocument* document) {
            auto* view = new CDaltrixView;
            view->SetDocument(document);
            return view;
        }));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    return ProcessShellCommand(cmdInfo);
}

void CDaltrixApp::OnAppAbout()
{
    CAboutDlg aboutDlg(GetMainWnd());
    aboutDlg.exec();
}
