#include <QApplication>
#include <string>
#include <vector>

#include "DaltrixApp.h"
#include "VisibleMessages.h"

int main(int argc, char* argv[])
{
    WriteQtMessagesVisibly();
    // The command line is the program's own: Qt would take -style, -platform and
    // the like, with the word after them, out of it. Qt sees only the program's
    // name (the environment still picks the platform), and the arguments go on
    // as the bytes they are.
    std::vector<std::string> arguments(argv, argv + argc);
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    CDaltrixApp app(std::move(arguments));
    return app.Run();
}
