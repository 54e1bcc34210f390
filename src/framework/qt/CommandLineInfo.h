#pragma once

#include <QString>
#include <optional>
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
// "--fit" asks that every file opened in this run be shown whole. "--line N",
// "--editor COMMAND" and "--language CODE" take the next argument, whatever it
// is, as their value, and so do "--line=N", "--editor=COMMAND" and
// "--language=CODE" the rest of their own; the last one given counts.
// "--layer FILE" and "--layer=FILE" name a reference layer to draw under the
// file's drawing; every one given counts, in its order.
//
// "--" ends the switches: every argument after it is a name, so that a file
// whose name begins with "-" or "/" can be named. Unknown switches are kept, as
// written, for the program to tell of.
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
    // The line to show, as the user wrote it; empty when there was no value.
    std::optional<std::string> m_line;
    // The editor command for this run.
    std::optional<QString> m_editorCommand;
    // The language of the window's texts for this run, as written.
    std::optional<QString> m_language;
    // The reference layers' files, as written, in their order.
    std::vector<std::string> m_layerFiles;
    // The switches of no known name, as written, in their order.
    std::vector<std::string> m_unknownSwitches;

private:
    // True when the switch takes the next argument as its value; nothing for a
    // switch of no known name.
    std::optional<bool> ParseParamFlag(const std::string& name);
    // False for a switch that takes no value.
    bool ParseParamValue(const std::string& name, const std::string& value);
    void ParseParamNotFlag(const std::string& name);

    bool m_bShowHelp = false;
    bool m_bShowVersion = false;
};
