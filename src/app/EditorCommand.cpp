/*
 * Turns an editor command into a program and its arguments. The command is split into words before
 * the placeholders are replaced, so nothing in a path can split an argument.
 */
#include "EditorCommand.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The word with its placeholders replaced; namesTheFile tells whether it held %f.
QString ReplacePlaceholders(const QString& word, const QString& path, int line, int column, bool& namesTheFile)
{
    QString result;
    for (qsizetype index = 0; index < word.size(); ++index) {
        // A percent sign at the end of the word is kept. The scan runs over the word, not the
        // result, so a "%l" inside an inserted path stays as it is.
        if (word[index] != QLatin1Char('%') || index + 1 == word.size()) {
            result += word[index];
            continue;
        }
        switch (word[index + 1].unicode()) {
        case 'f':
            result += path;
            namesTheFile = true;
            break;
        case 'l':
            result += QString::number(line);
            break;
        case 'c':
            result += QString::number(column);
            break;
        case '%':
            result += QLatin1Char('%');
            break;
        default:
            // Adds just the percent sign and leaves the next character to the next round. "%%l"
            // gives "%l", since both signs are consumed together.
            result += word[index];
            continue;
        }
        ++index;
    }
    return result;
}

} // namespace

CEditorCommand::CEditorCommand(const QString& command) : m_words(QProcess::splitCommand(command)) {}

QStringList CEditorCommand::GetArguments(const QString& path, int line, int column) const
{
    QStringList arguments;
    bool namesTheFile = false;
    for (qsizetype index = 1; index < m_words.size(); ++index)
        arguments += ReplacePlaceholders(m_words[index], path, line, column, namesTheFile);
    // One %f in any argument is enough, as the flag is never reset.
    if (!namesTheFile)
        arguments += path;
    return arguments;
}

QString FindEditorProgram(const QString& program)
{
    if (program.contains(QLatin1Char('/')))
        return program;
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable("PATH").split(QDir::listSeparator())) {
        if (QDir::isAbsolutePath(folder))
            folders += folder;
    }
    // findExecutable() given an empty list would search PATH itself, including the entries skipped
    // above.
    if (folders.isEmpty())
        return {};
    return QStandardPaths::findExecutable(program, folders);
}
