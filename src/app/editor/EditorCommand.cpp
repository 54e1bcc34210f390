#include "app/editor/EditorCommand.h"

#include <QDir>
#include <QStandardPaths>
#include <utility>

namespace {

// The word with its placeholders replaced; namesTheFile tells whether it held %f.
QString ReplacePlaceholders(const QString& word, const QString& path, int line, int column, bool& namesTheFile)
{
    QString result;
    for (qsizetype index = 0; index < word.size(); ++index) {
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
            result += word[index];
            continue;
        }
        ++index;
    }
    return result;
}

bool SeparatesWords(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char('\t') || character == QLatin1Char('\n');
}

// A backslash inside double quotes makes these plain and stays before any other.
bool EscapedInDoubleQuotes(QChar character)
{
    return character == QLatin1Char('"') || character == QLatin1Char('\\') || character == QLatin1Char('$')
        || character == QLatin1Char('`');
}

// Adds the double-quoted text that starts after the quote at index to the word
// and moves index to its closing quote; false when none closes it.
bool ReadDoubleQuoted(const QString& command, qsizetype& index, QString& word)
{
    for (++index; index < command.size(); ++index) {
        if (command[index] == QLatin1Char('"'))
            return true;
        if (command[index] == QLatin1Char('\\') && index + 1 < command.size()
            && EscapedInDoubleQuotes(command[index + 1]))
            ++index;
        word += command[index];
    }
    return false;
}

// The words of the command; none, with the reason, when it cannot be split.
QStringList SplitWords(const QString& command, CEditorCommand::SplitError& error)
{
    using SplitError = CEditorCommand::SplitError;
    QStringList words;
    QString word;
    // A word has begun once a character or a quote of it is read, so that ""
    // is a word, empty.
    bool inWord = false;
    for (qsizetype index = 0; index < command.size(); ++index) {
        const QChar character = command[index];
        if (SeparatesWords(character)) {
            if (inWord)
                words += std::exchange(word, {});
            inWord = false;
            continue;
        }
        inWord = true;
        if (character == QLatin1Char('\\')) {
            if (++index == command.size()) {
                error = SplitError::BackslashAtEnd;
                return {};
            }
            word += command[index];
        } else if (character == QLatin1Char('\'')) {
            const qsizetype end = command.indexOf(QLatin1Char('\''), index + 1);
            if (end < 0) {
                error = SplitError::OpenSingleQuote;
                return {};
            }
            word += command.mid(index + 1, end - index - 1);
            index = end;
        } else if (character == QLatin1Char('"')) {
            if (!ReadDoubleQuoted(command, index, word)) {
                error = SplitError::OpenDoubleQuote;
                return {};
            }
        } else {
            word += character;
        }
    }
    if (inWord)
        words += word;
    error = SplitError::None;
    return words;
}

} // namespace

CEditorCommand::CEditorCommand(const QString& command)
{
    m_words = SplitWords(command, m_splitError);
}

QStringList CEditorCommand::GetArguments(const QString& path, int line, int column) const
{
    QStringList arguments;
    bool namesTheFile = false;
    for (qsizetype index = 1; index < m_words.size(); ++index)
        arguments += ReplacePlaceholders(m_words[index], path, line, column, namesTheFile);
    if (!namesTheFile)
        arguments += path;
    return arguments;
}

QString QuotedEditorWord(const QString& word)
{
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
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
    if (folders.isEmpty())
        return {};
    return QStandardPaths::findExecutable(program, folders);
}
