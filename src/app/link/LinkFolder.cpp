/*
 * Builds and reads the names by which one process finds the socket of another, and gives the
 * folder they lie in only once it is found private. Both name functions share one prefix, so that
 * each undoes the other.
 */
#include "app/link/LinkFolder.h"

#include <QFile>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kWindowPrefix = QStringLiteral("window-");

bool IsPrivateFolder(const QByteArray& path)
{
    struct stat status {};
    // lstat looks at a link itself, so a link to a private folder fails the folder test below.
    if (lstat(path.constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

QString LinkFolderPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return runtime + QStringLiteral("/daltrix");
}

QString LinkFolder()
{
    const QString folder = LinkFolderPath();
    if (folder.isEmpty())
        return {};
    const QByteArray path = QFile::encodeName(folder);
    // A folder that is there already is checked as one just made: whoever made
    // it, it must be the user's alone.
    mkdir(path.constData(), S_IRWXU);
    return IsPrivateFolder(path) ? folder : QString();
}

QString WindowSocketPath(const QString& folder, qint64 processId)
{
    return folder + QLatin1Char('/') + kWindowPrefix + QString::number(processId);
}

qint64 WindowSocketProcess(const QString& fileName)
{
    if (!fileName.startsWith(kWindowPrefix))
        return 0;
    const QString digits = fileName.mid(kWindowPrefix.size());
    bool isNumber = false;
    const qint64 processId = digits.toLongLong(&isNumber);
    // Printing the number again refuses spellings that WindowSocketPath never makes: "window-007"
    // reads as 7, which prints as "7", not "007".
    if (!isNumber || processId <= 0 || QString::number(processId) != digits)
        return 0;
    return processId;
}
