#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QPushButton;

// The buttons of a dialog that asks for one thing: OK, the default, accepts it
// and Cancel rejects it. The box is the dialog's to lay out; OK is given back
// so that the dialog can enable it only for an answer it takes.
struct OkCancelButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
};
OkCancelButtons MakeOkCancelButtons(QDialog& dialog, const QString& ok, const QString& cancel);
