/*
 * Builds a dialog's row of two buttons as a child of the dialog, so Qt deletes it along with the
 * dialog, and wires both through the box's role signals.
 */
#include "framework/qt/OkCancelButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

OkCancelButtons MakeOkCancelButtons(QDialog& dialog, const QString& ok, const QString& cancel)
{
    auto* box = new QDialogButtonBox(&dialog);
    QPushButton* okButton = box->addButton(ok, QDialogButtonBox::AcceptRole);
    box->addButton(cancel, QDialogButtonBox::RejectRole);
    okButton->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return {box, okButton};
}
