/*
 * Keeps recent paths in memory, moves them to and from the settings, and makes menu labels of
 * them. Indexes count from 0 in the list but from 1 in the settings keys and labels.
 */
#include "framework/qt/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

#include "framework/qt/VisibleQString.h"

namespace {

constexpr int kMaxDisplayLength = 30;
const QString kEllipsis = QStringLiteral("/...");

QString EntryKey(const QString& section, int index)
{
    return section + QStringLiteral("/File") + QString::number(index + 1);
}

} // namespace

CRecentFileList::CRecentFileList(QString section, int size) : m_section(std::move(section)), m_size(size) {}

void CRecentFileList::Add(const QString& path)
{
    // Removed first, so a path never stands twice by adding: B added to A, B gives B, A.
    m_names.removeAll(path);
    m_names.prepend(path);
    if (m_names.size() > m_size)
        m_names.removeLast();
}

void CRecentFileList::Remove(int index)
{
    m_names.removeAt(index);
}

void CRecentFileList::ReadList(QSettings& settings)
{
    m_names.clear();
    for (int index = 0; index < m_size; ++index) {
        // Gaps close up: with File2 missing, File3 gets index 1.
        const QString name = settings.value(EntryKey(m_section, index)).toString();
        if (!name.isEmpty())
            m_names.append(name);
    }
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.remove(m_section);
    for (int index = 0; index < GetCount(); ++index)
        settings.setValue(EntryKey(m_section, index), m_names[index]);
}

QString CRecentFileList::GetMenuText(int index, const QString& currentFolder) const
{
    const QFileInfo file(m_names[index]);
    QString name = VisibleText(file.path() == currentFolder ? file.fileName()
                                                            : AbbreviateName(m_names[index], kMaxDisplayLength));
    // Doubled after shortening, so the added ampersands do not count towards the limit.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // One call fills both places, so a %1 within a file name stays as it is.
    return QStringLiteral("&%1 %2").arg(QString::number(index + 1), name);
}

QString AbbreviateName(const QString& path, int maxChars)
{
    if (path.size() <= maxChars)
        return path;
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (kEllipsis.size() + 1 + fileName.size() > maxChars)
        return fileName;

    // Drop whole folders from the front until the rest fits behind the ellipsis.
    QString rest = path.mid(path.indexOf(QLatin1Char('/')));
    // Searching from 1 passes the leading slash. With a limit of 16, /home/ann/maps/a.txt becomes
    // /.../maps/a.txt, 15 characters. The test above ensures that the bare file name fits, which
    // ends the loop.
    while (kEllipsis.size() + rest.size() > maxChars)
        rest = rest.mid(rest.indexOf(QLatin1Char('/'), 1));
    return kEllipsis + rest;
}
