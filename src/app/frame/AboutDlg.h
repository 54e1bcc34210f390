#pragma once

#include <QDialog>

// The about box: the program's icon, name and version. OK, Enter, Esc and the
// close box end it.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent);
};
