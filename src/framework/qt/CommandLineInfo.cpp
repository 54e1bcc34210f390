#include "framework/qt/CommandLineInfo.h"

#include <QFile>

namespace {

// Names are compared after the argument's first character is removed, hence one dash here for a
// switch typed with two. The end marker below is compared whole.
const std::string kLineSwitch = "-line";
const std::string kEditorSwitch = "-editor";
const std::string kLanguageSwitch = "-language";
const std::string kLayerSwitch = "-layer";
const std::string kEndOfSwitches = "--";

bool IsSwitch(const std::string& argument)
{
    if (argument.starts_with('-'))
        return true;
    // A second slash marks a path: "/p" is a switch, "/maps/a" a file name.
    return argument.starts_with('/') && argument.find('/', 1) == std::string::npos;
}

} // namespace

void CCommandLineInfo::ParseCommandLine(const std::vector<std::string>& arguments)
{
    bool switchesEnded = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (switchesEnded || !IsSwitch(argument)) {
            ParseParamNotFlag(argument);
            continue;
        }
        if (argument == kEndOfSwitches) {
            switchesEnded = true;
            continue;
        }
        const std::string name = argument.substr(1);
        // No value means an unknown switch, true one that takes the next argument, false one
        // already dealt with.
        const auto known = ParseParamFlag(name);
        if (!known)
            m_unknownSwitches.push_back(argument);
        else if (*known) {
            // The next argument is taken whatever it looks like, even with a leading dash, and is
            // skipped by the loop. At the end of the list the value is empty.
            const bool hasValue = index + 1 < arguments.size();
            ParseParamValue(name, hasValue ? arguments[++index] : std::string());
        }
    }
    // Help outranks version, and both outrank a printing command. A file name alone turns only
    // FileNew into FileOpen.
    if (m_bShowHelp)
        m_nShellCommand = AppHelp;
    else if (m_bShowVersion)
        m_nShellCommand = AppVersion;
    else if (m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}

std::optional<bool> CCommandLineInfo::ParseParamFlag(const std::string& name)
{
    if (name == kLineSwitch || name == kEditorSwitch || name == kLanguageSwitch || name == kLayerSwitch)
        return true;
    // The split is at the first equals sign, so a value may contain others.
    if (const std::size_t equals = name.find('='); equals != std::string::npos) {
        if (!ParseParamValue(name.substr(0, equals), name.substr(equals + 1)))
            return std::nullopt;
    } else if (name == "pt")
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
    else if (name != "Embedding" && name != "Automation")
        return std::nullopt;
    // Embedding and Automation also end here, accepted without effect.
    return false;
}

bool CCommandLineInfo::ParseParamValue(const std::string& name, const std::string& value)
{
    // A repeated switch replaces the earlier value, except for layers, which add up in order.
    if (name == kLineSwitch)
        m_line = value;
    else if (name == kEditorSwitch)
        m_editorCommand = QString::fromLocal8Bit(value.c_str());
    else if (name == kLanguageSwitch)
        m_language = QString::fromLocal8Bit(value.c_str());
    else if (name == kLayerSwitch)
        m_layerFiles.push_back(value);
    else
        return false;
    return true;
}

void CCommandLineInfo::ParseParamNotFlag(const std::string& name)
{
    // Bare words fill the file, printer, driver and port in that order. The last three are taken
    // only if "pt" came before them, as the command is tested when each word is met.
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
