#include "CommandLineInfo.h"

namespace {

bool IsSwitch(const QString& argument)
{
    if (argument.startsWith(QLatin1Char('-')))
        return true;
    return argument.startsWith(QLatin1Char('/')) && !argument.mid(1).contains(QLatin1Char('/'));
}

} // namespace

void CCommandLineInfo::ParseCommandLine(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (IsSwitch(argument))
            ParseParamFlag(argument.mid(1));
        else
            ParseParamNotFlag(argument);
    }
    if (m_nShellCommand == FileNew && !m_strFileName.isEmpty())
        m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseParamFlag(const QString& name)
{
    if (name == QLatin1String("pt"))
        m_nShellCommand = FilePrintTo;
    else if (name == QLatin1String("p"))
        m_nShellCommand = FilePrint;
    else if (name == QLatin1String("dde"))
        m_nShellCommand = FileDDE;
}

void CCommandLineInfo::ParseParamNotFlag(const QString& name)
{
    if (m_strFileName.isEmpty())
        m_strFileName = name;
    else if (m_nShellCommand != FilePrintTo)
        return;
    else if (m_strPrinterName.isEmpty())
        m_strPrinterName = name;
    else if (m_strDriverName.isEmpty())
        m_strDriverName = name;
    else if (m_strPortName.isEmpty())
        m_strPortName = name;
}
