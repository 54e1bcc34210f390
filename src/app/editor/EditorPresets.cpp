#include "app/editor/EditorPresets.h"

#include <QFileInfo>
#include <algorithm>

#include "app/editor/EditorCommand.h"

const std::vector<CEditorPreset>& EditorPresets()
{
    static const std::vector<CEditorPreset> presets{
        // code --help: "-g --goto <file:line[:character]>".
        {QStringLiteral("Visual Studio Code"), QStringLiteral("code --goto %f:%l:%c"), {QStringLiteral("code")}},
        // kate(1): "-l, --line line" and "-c, --column column", both counted from 1.
        {QStringLiteral("Kate"), QStringLiteral("kate --line %l --column %c %f"), {QStringLiteral("kate")}},
        // gedit(1): "gedit [OPTION...] [FILE...] [+LINE[:COLUMN]]".
        {QStringLiteral("gedit"), QStringLiteral("gedit %f +%l:%c"), {QStringLiteral("gedit")}},
        // Vim's remote.txt: "--remote-silent [+{cmd}] {file}", in the running GVim
        // when there is one; cursor() takes the line and the column.
        {QStringLiteral("GVim"),
         QStringLiteral("gvim --remote-silent \"+call cursor(%l,%c)\" %f"),
         {QStringLiteral("gvim")}},
        // The Emacs manual, emacsclient Options: "+line[:column]"; -n returns at once.
        {QStringLiteral("Emacs (emacsclient)"),
         QStringLiteral("emacsclient -n +%l:%c %f"),
         {QStringLiteral("emacsclient")}},
        // geany(1): "-l, --line" and "--column" for the first file opened.
        {QStringLiteral("Geany"), QStringLiteral("geany --line %l --column %c %f"), {QStringLiteral("geany")}},
        // mousepad --help (0.5.4 and later): "--line", and "--column" counted from
        // 0, which no placeholder gives: the line alone.
        {QStringLiteral("Mousepad"), QStringLiteral("mousepad --line %l %f"), {QStringLiteral("mousepad")}},
        // Debian policy 11.8.3: x-terminal-emulator runs the words after -e as
        // the command and its arguments.
        {QStringLiteral("Vim (x-terminal-emulator)"),
         QStringLiteral("x-terminal-emulator -e vim \"+call cursor(%l,%c)\" %f"),
         {QStringLiteral("x-terminal-emulator"), QStringLiteral("vim")},
         false},
        // nano(1): "+LINE,COLUMN".
        {QStringLiteral("nano (x-terminal-emulator)"),
         QStringLiteral("x-terminal-emulator -e nano +%l,%c %f"),
         {QStringLiteral("x-terminal-emulator"), QStringLiteral("nano")},
         false},
    };
    return presets;
}

std::vector<CEditorPreset> EditorPresetsOnPath()
{
    std::vector<CEditorPreset> found;
    std::ranges::copy_if(EditorPresets(), std::back_inserter(found), [](const CEditorPreset& preset) {
        return std::ranges::all_of(preset.programs,
                                   [](const QString& program) { return !FindEditorProgram(program).isEmpty(); });
    });
    return found;
}

QString EditorCommandForVariable(const QString& value)
{
    const QString program = CEditorCommand(value).GetProgram();
    if (program.isEmpty())
        return {};
    const QString name = QFileInfo(program).fileName();
    for (const CEditorPreset& preset : EditorPresets()) {
        if (!preset.graphical || preset.programs.constFirst() != name)
            continue;
        // The program as the variable names it.
        return QuotedEditorWord(program) + preset.command.mid(name.size());
    }
    return {};
}
