#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. An argument that begins with "/" or "-" is a
// switch named by the rest of it, compared exactly; other arguments are names.
// The first name is the file. After the switch "pt" the next three names are the
// printer, the driver and the port. Further names and other switches are ignored;
// "Embedding" and "Automation" too, as nothing here is served to other programs.
// "dde" starts the program as without it: there is no one to serve requests to.
//
// A switch name never holds a "/", so an argument such as "/home/me/map.txt" is an
// absolute path and thus a name, not a switch.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE };

    // Arguments without the program's own name.
    void ParseCommandLine(const QStringList& arguments);

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;

private:
    void ParseParamFlag(const QString& name);
    void ParseParamNotFlag(const QString& name);
};
