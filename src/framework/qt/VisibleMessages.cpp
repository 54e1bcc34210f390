#include "framework/qt/VisibleMessages.h"

#include <QtGlobal>
#include <cstdio>

#include "framework/qt/VisibleQString.h"

namespace {

// Qt ends the program itself after a fatal message.
void WriteVisibly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString line = VisibleText(qFormatLogMessage(type, context, message));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

void WriteQtMessagesVisibly()
{
    qInstallMessageHandler(WriteVisibly);
}
