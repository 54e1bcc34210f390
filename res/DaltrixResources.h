#pragma once

#include <QString>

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

// Status pane 0 while a long read goes on; %1 is the percentage read.
constexpr unsigned int IDS_READ_PROGRESS = 61204;

// The file and product version.
inline const QString kDaltrixVersion = QStringLiteral("0.1.0.1");
