#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/DisplayStart.h"
#include "app/frame/DaltrixApp.h"
#include "app/link/LineCommand.h"
#include "framework/qt/CommandLineInfo.h"
#include "framework/qt/VisibleMessages.h"

int main(int argc, char* argv[])
{
    WriteQtMessagesVisibly();
    // The command line is the program's own: Qt would take -style, -platform and
    // the like, with the word after them, out of it. Qt sees only the program's
    // name (the environment still picks the platform), and the arguments go on
    // as the bytes they are.
    std::vector<std::string> arguments(argv, argv + argc);
    int qtArgc = argc > 0 ? 1 : 0;
    CCommandLineInfo info;
    if (!arguments.empty())
        info.ParseCommandLine({arguments.begin() + 1, arguments.end()});
    if (AsksForLine(info)) {
        const QCoreApplication application(qtArgc, argv);
        return RunLineCommand(info);
    }
    // Telling the usage or the version needs no display either.
    const bool tellsOnly = info.m_nShellCommand == CCommandLineInfo::AppHelp
        || info.m_nShellCommand == CCommandLineInfo::AppVersion;
    const std::unique_ptr<QCoreApplication> application = tellsOnly ? std::make_unique<QCoreApplication>(qtArgc, argv)
                                                                    : StartOnDisplay(qtArgc, argv);
    CDaltrixApp app(std::move(arguments));
    return app.Run();
}
