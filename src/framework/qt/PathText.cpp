/*
 * Each direction is a single QFile call; the check makes the round trip and compares the bytes.
 */
#include "framework/qt/PathText.h"

#include <QFile>

QString PathToText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string TextToPath(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

bool PathIsText(const std::string& path)
{
    return TextToPath(PathToText(path)) == path;
}
