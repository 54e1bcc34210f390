#pragma once

#include <QString>
#include <QStringList>

// The editor command as the user writes it, such as "code --goto %f:%l:%c". It is
// split into arguments first, at spaces outside double quotes (a literal quote
// is written three times), and never given to a shell. Inside each argument %f
// becomes the file's absolute path, %l the line, %c the column and %% a percent
// sign; any other % stays as it is. A command without %f gets the path as its
// last argument. So a path holding spaces, quotes, ';', '$(...)' or a leading '-'
// reaches the editor as one unchanged argument.
class CEditorCommand {
public:
    explicit CEditorCommand(const QString& command);

    // No program to start: the command is empty or only spaces.
    bool IsEmpty() const { return m_words.isEmpty(); }
    // The program as the command names it.
    QString GetProgram() const { return m_words.value(0); }
    // The arguments after the program for that place in that file.
    QStringList GetArguments(const QString& path, int line, int column) const;

private:
    QStringList m_words;
};

// The program to start for a name: a bare name is looked up in the absolute
// folders of PATH (an empty or relative entry, which would stand for the current
// folder, is skipped); a name with a '/' is taken as it is. Empty when a bare
// name is on no folder of PATH.
QString FindEditorProgram(const QString& program);
