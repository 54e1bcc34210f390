#pragma once

#include <QString>
#include <QStringList>

#include "layers/LayerReason.h"
#include "model/scenery/ReadProblems.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixVersion.h"

struct CResources;

// The main frame's menu, shortcuts, toolbar, icon and texts, in the language
// loaded.
const CResources& DaltrixResources();

// The languages of the window's texts by their codes, Japanese, the texts'
// source and the default, first.
const QStringList& DaltrixLanguages();
// The language's name in itself, as a list of languages shows it.
QString LanguageName(const QString& language);
// Loads the translations into the language, the window's and Qt's own, in
// place of those loaded before, and every text above in it; before the window
// is made, whose widgets keep the texts they were made with.
void LoadDaltrixLanguage(const QString& language);
// The language loaded, Japanese until one is.
QString DaltrixLanguage();

// The texts of the about box (IDD_ABOUTBOX).
struct CAboutBoxTexts {
    QString caption;
    QString version;
    QString description;
    QString ok;
};
const CAboutBoxTexts& AboutBoxTexts();

// The texts of the dialog that asks for a line to go to; %1 in the prompt is the
// file's last line.
struct CGoToLineTexts {
    QString caption;
    QString prompt;
    QString ok;
    QString cancel;
};
const CGoToLineTexts& GoToLineTexts();

// The texts of the dialog that chooses the editor command; the placeholders line
// tells what %f, %l, %c and %% stand for.
struct CEditorSettingsTexts {
    QString caption;
    QString editor;
    QString ownCommand;
    QString command;
    QString placeholders;
    QString ok;
    QString cancel;
};
const CEditorSettingsTexts& EditorSettingsTexts();
// The texts of the problems pane: its title, its column headers, the row that
// tells how many problems are not listed (%1), the entries of a row's context
// menu, and each kind's name and message, with %1 to %5 as in the model's
// ReadProblems.h. The names and the messages are UTF-8.
struct CProblemTexts {
    QString title;
    QString lineHeader;
    QString columnHeader;
    QString kindHeader;
    QString messageHeader;
    QString notListed;
    // How many problems the list holds, %1.
    QString count;
    OperandNames operandNames;
    QString showOnMap;
    QString openInEditor;
    ProblemKindTexts kindNames;
    ProblemKindTexts messages;
};
const CProblemTexts& ProblemTexts();

// The texts of the reference layers' pane: its title, its column headers, the
// buttons under the list, and why a layer cannot be opened or drawn, UTF-8
// with %1 as in the layers' LayerReason.h.
struct CLayersTexts {
    QString title;
    QString nameHeader;
    QString opacityHeader;
    QString reasonHeader;
    QString moveUp;
    QString moveDown;
    QString remove;
    QString showExtent;
    LayerProblemTexts reasons;
};
const CLayersTexts& LayersTexts();

// The file and product version, the project's version in CMakeLists.txt.
inline const QString kDaltrixVersion = QStringLiteral(DALTRIX_VERSION);
