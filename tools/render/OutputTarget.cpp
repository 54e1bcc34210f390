/*
 * Writes either to standard output or to a QSaveFile, chosen once by whether the path is empty.
 * Open comes first, then writing through Device, then Commit; without Commit the QSaveFile
 * discards what was written.
 */
#include "OutputTarget.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

OutputTarget::OutputTarget(const QString& path) : m_path(path)
{
    if (path.isEmpty())
        m_device = std::make_unique<QFile>();
    else
        m_device = std::make_unique<QSaveFile>(path);
}

OutputTarget::~OutputTarget() = default;

bool OutputTarget::Open()
{
    // The same test as in the constructor keeps the casts here and in Commit valid.
    if (m_path.isEmpty())
        return static_cast<QFile&>(*m_device).open(stdout, QIODevice::WriteOnly);
    return m_device->open(QIODevice::WriteOnly);
}

bool OutputTarget::Commit()
{
    // Two buffers lie on the way out: QFile's empties into stdout's, so it must be flushed first.
    if (m_path.isEmpty())
        return m_device->flush() && std::fflush(stdout) == 0 && m_device->error() == QFileDevice::NoError;
    return static_cast<QSaveFile&>(*m_device).commit();
}

QString OutputTarget::Name() const
{
    return m_path.isEmpty() ? QStringLiteral("standard output") : m_path;
}
