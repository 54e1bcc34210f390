#pragma once

#include <QString>
#include <QStringList>

// The editor command as the user writes it, such as "code --goto %f:%l:%c". It is
// split into words first, as a POSIX shell splits a simple command, and never
// given to a shell: words are separated by spaces and tabs; single quotes keep
// everything up to the next single quote as it is; double quotes keep spaces,
// and inside them a backslash makes the next '"', '\', '$' or '`' plain; outside
// quotes a backslash makes the next character plain. Quotes join what touches
// them into one word, and "" or '' is an empty word of its own. A quote left
// open or a backslash at the end cannot be split: then there are no words.
//
// Inside each word %f becomes the file's absolute path, %l the line, %c the
// column and %% a percent sign; any other % stays as it is. A command without %f
// gets the path as its last argument. So a path holding spaces, quotes, ';',
// '$(...)' or a leading '-' reaches the editor as one unchanged argument.
class CEditorCommand {
public:
    // Why a command cannot be split into words.
    enum class SplitError { None, OpenDoubleQuote, OpenSingleQuote, BackslashAtEnd };

    explicit CEditorCommand(const QString& command);

    SplitError GetSplitError() const { return m_splitError; }
    // No program to start: the command is empty, only spaces, or cannot be split.
    bool IsEmpty() const { return m_words.isEmpty(); }
    // The program as the command names it.
    QString GetProgram() const { return m_words.value(0); }
    // The arguments after the program for that place in that file.
    QStringList GetArguments(const QString& path, int line, int column) const;

private:
    QStringList m_words;
    SplitError m_splitError = SplitError::None;
};

// The word quoted so that the command splits it back into itself.
QString QuotedEditorWord(const QString& word);

// The program to start for a name: a bare name is looked up in the absolute
// folders of PATH (an empty or relative entry, which would stand for the current
// folder, is skipped); a name with a '/' is taken as it is. Empty when a bare
// name is on no folder of PATH.
QString FindEditorProgram(const QString& program);
