#pragma once

#include <QKeySequence>
#include <QSize>
#include <QString>
#include <map>
#include <vector>

// An entry of a popup menu; ID_SEPARATOR makes a separator line.
struct CMenuItem {
    unsigned int id;
    QString text;
};

struct CMenuPopup {
    QString text;
    std::vector<CMenuItem> items;
};

struct CAccelerator {
    QKeySequence key;
    unsigned int id;
};

// Buttons in order, ID_SEPARATOR making a gap. The images lie side by side in one
// bitmap, one per button, in the order of the buttons.
struct CToolBarResource {
    QString bitmap;
    QSize buttonSize;
    std::vector<unsigned int> buttons;
};

// Everything the application's main frame is built from. A string's first line is
// its command's prompt; the text after the newline, when there is one, its tooltip.
struct CResources {
    std::map<unsigned int, QString> strings;
    std::vector<CMenuPopup> menu;
    std::vector<CAccelerator> accelerators;
    CToolBarResource toolBar;
    // Every size of the frame's icon, one file each.
    std::vector<QString> icons;

    // Empty when the table has no such string.
    QString LoadString(unsigned int id) const;
    QString LoadPrompt(unsigned int id) const;
    QString LoadToolTip(unsigned int id) const;
    // The text of the command's menu entry.
    QString LoadMenuText(unsigned int id) const;
};
