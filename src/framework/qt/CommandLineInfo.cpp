/*
 * One pass from left to right sorts the arguments into switches and names, and a name's role
 * depends on the switches before it. Help, version and the implied file open are settled after the
 * pass. Their place among the arguments thus does not matter.
 */
#include "CommandLineInfo.h"

#include <QFile>

namespace {

bool IsSwitch(const std::string& argument)
{
    if (argument.starts_with('-'))
        return true;
    return argument.starts_with('/') && argument.find('/', 1) == std::string::npos;
}

} // namespace

void CCommandLineInfo::ParseCommandLine(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        // Only one character is cut, so "--fit" arrives as "-fit" and "/pt" as "pt".
        if (IsSwitch(argument))
            ParseParamFlag(argument.substr(1));
        else
            ParseParamNotFlag(argument);
    }
    // Only FileNew gives way to FileOpen: with "-p a.txt" the command stays FilePrint.
    if (m_bShowHelp)
        m_nShellCommand = AppHelp;
    else if (m_bShowVersion)
        m_nShellCommand = AppVersion;
    else if (m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseParamFlag(const std::string& name)
{
    if (name == "pt")
        m_nShellCommand = FilePrintTo;
    else if (name == "p")
        m_nShellCommand = FilePrint;
    else if (name == "dde")
        m_nShellCommand = FileDDE;
    else if (name == "-help")
        m_bShowHelp = true;
    else if (name == "-version")
        m_bShowVersion = true;
    else if (name == "-fit")
        m_bShowWholeDrawing = true;
}

void CCommandLineInfo::ParseParamNotFlag(const std::string& name)
{
    // In "a b -pt c", b is dropped, as no "pt" has come yet, and c is the printer.
    if (m_strFileName.empty())
        m_strFileName = name;
    else if (m_nShellCommand != FilePrintTo)
        return;
    else if (m_strPrinterName.isEmpty())
        m_strPrinterName = QFile::decodeName(name.c_str());
    else if (m_strDriverName.isEmpty())
        m_strDriverName = QFile::decodeName(name.c_str());
    else if (m_strPortName.isEmpty())
        m_strPortName = QFile::decodeName(name.c_str());
}
