/*
 * Settles how a name is written when the object is made, and holds to that through opening and
 * committing. The class of the device follows from the same choice, which is what makes the static
 * casts below valid. A caller opens, writes to the device and then commits.
 */
#include "export/OutputFile.h"

#include <QFile>
#include <QSaveFile>
#include <unistd.h>

#include "framework/qt/PathText.h"

namespace {

const QString kStandardOutputName = QStringLiteral("-");

OutputKind KindOf(const QString& name)
{
    // Only the bare "-" matches; "./-" still names a file.
    if (name == kStandardOutputName)
        return {OutputKind::Descriptor, STDOUT_FILENO};
    return OutputKindOf(TextToPath(name));
}

} // namespace

COutputFile::COutputFile(const QString& name) : m_name(name), m_kind(KindOf(name))
{
    if (m_kind.way == OutputKind::Replaced)
        m_device = std::make_unique<QSaveFile>(name);
    else if (m_kind.way == OutputKind::InPlace)
        m_device = std::make_unique<QFile>(name);
    else
        m_device = std::make_unique<QFile>();
}

COutputFile::~COutputFile() = default;

bool COutputFile::Open()
{
    switch (m_kind.way) {
    case OutputKind::Replaced:
        return m_device->open(QIODevice::WriteOnly);
    case OutputKind::InPlace:
        // Never made anew: a file that went away since it was looked at is a failure.
        return m_device->open(QIODevice::WriteOnly | QIODevice::ExistingOnly);
    case OutputKind::Descriptor:
        // The descriptor stays open when the device closes, so the rest of the process can go on
        // using it.
        return static_cast<QFile&>(*m_device).open(m_kind.descriptor, QIODevice::WriteOnly,
                                                   QFileDevice::DontCloseHandle);
    }
    return false;
}

bool COutputFile::Commit()
{
    if (m_kind.way == OutputKind::Replaced)
        return static_cast<QSaveFile&>(*m_device).commit();
    return m_device->flush() && m_device->error() == QFileDevice::NoError;
}

QString COutputFile::Name() const
{
    return m_name == kStandardOutputName ? QStringLiteral("standard output") : m_name;
}
