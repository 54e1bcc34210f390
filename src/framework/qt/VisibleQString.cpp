#include "framework/qt/VisibleQString.h"

#include "framework/core/VisibleText.h"

QString VisibleText(const QString& text)
{
    return QString::fromStdString(VisibleText(text.toStdString()));
}

QString VisiblePath(const std::string& path)
{
    // Qt takes local text, and so paths, as UTF-8 on Unix.
    return QString::fromStdString(VisibleText(path));
}
