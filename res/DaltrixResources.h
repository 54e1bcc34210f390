#pragma once

#include <QString>

#include "DaltrixIds.h"

struct CResources;

// The main frame's menu, shortcuts, toolbar, icon and texts.
const CResources& DaltrixResources();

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

// The file and product version, the project's version in CMakeLists.txt.
inline const QString kDaltrixVersion = QStringLiteral(DALTRIX_VERSION);
