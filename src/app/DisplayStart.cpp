/*
 * Creates the QApplication with Qt's messages held back, so that a start without a usable display
 * ends in one message of the program's own. HoldWhileStarting collects them in g_startMessages;
 * StartOnDisplay replays them on success, while a fatal one ends the process.
 */
#include "app/DisplayStart.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

#include "framework/qt/Resources.h"
#include "framework/qt/VisibleQString.h"
#include "framework/qt/WinApp.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"

namespace {

struct CStartMessage {
    QtMsgType type;
    const char* category;
    QString text;
};

// What Qt said while the application started: told once it has, and the reason
// why when it cannot.
std::vector<CStartMessage> g_startMessages;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_startMessages.push_back({type, context.category, message});
        return;
    }
    QString reason = DaltrixResources().LoadString(IDS_NO_DISPLAY_NAMED);
    // When a display is named, the first message held gives the reason, cut to its first line; the
    // fatal one serves only if none came before.
    if (!NamesNoDisplay())
        reason = VisibleText(
            (g_startMessages.empty() ? message : g_startMessages.front().text).section('\n', 0, 0).trimmed());
    ReportOnStandardError(DaltrixResources(), DaltrixResources().LoadString(IDS_CANNOT_OPEN_WINDOW).arg(reason));
    std::fflush(stderr);
    // Skips exit handlers and stdio flushing, hence the fflush before it.
    _exit(1);
}

bool IsUnset(const char* name)
{
    // A variable set to an empty string counts as unset too.
    return qEnvironmentVariableIsEmpty(name);
}

} // namespace

bool NamesNoDisplay()
{
    return IsUnset("QT_QPA_PLATFORM") && IsUnset("DISPLAY") && IsUnset("WAYLAND_DISPLAY");
}

std::unique_ptr<QApplication> StartOnDisplay(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Restored before the replay, which would otherwise append to the list being walked.
    qInstallMessageHandler(previous);
    for (const CStartMessage& message : g_startMessages)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category), message.text);
    g_startMessages.clear();
    return application;
}
