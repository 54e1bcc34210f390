#pragma once

#include <QString>
#include <string>
#include <vector>

// What the command line asks for. An argument that begins with "/" or "-" is a
// switch named by the rest of it, compared exactly; other arguments are names.
// The first name is the file. After the switch "pt" the next three names are the
// printer, the driver and the port. Further names and other switches are ignored;
// "Embedding" and "Automation" too, as nothing here is served to other programs.
// "dde" starts the program as without it: there is no one to serve requests to.
// "--help" and "--version" ask for the usage and the version instead of a
// window; the usage wins over the version, and both over everything else.
// "--fit" asks that every file opened in this run be shown whole.
//
// A switch name never holds a "/", so an argument such as "/home/me/map.txt" is an
// absolute path and thus a name, not a switch.
//
// The arguments are bytes, as the system hands them over: a file name is kept
// undecoded, since a Linux file name need not be valid text in any encoding.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppHelp, AppVersion };

    // Arguments without the program's own name.
    void ParseCommandLine(const std::vector<std::string>& arguments);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;
    bool m_bShowWholeDrawing = false;

private:
    void ParseParamFlag(const std::string& name);
    void ParseParamNotFlag(const std::string& name);

    bool m_bShowHelp = false;
    bool m_bShowVersion = false;
};
