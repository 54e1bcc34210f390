/*
 * Builds a small fixed-size box from the about texts and a built-in icon; its one button accepts
 * the dialog, which ends the caller's exec().
 */
#include "app/frame/AboutDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "res/DaltrixResources.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    const CAboutBoxTexts& texts = AboutBoxTexts();
    setWindowTitle(texts.caption);

    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap(QStringLiteral(":/res/daltrix-32.xpm")));
    auto* version = new QLabel(texts.version, this);
    // Shows the version literally, where QLabel would otherwise guess whether the text is rich
    // text.
    version->setTextFormat(Qt::PlainText);
    auto* description = new QLabel(texts.description, this);
    auto* ok = new QPushButton(texts.ok, this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    // Spans both text rows, so the icon stands beside version and description.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(description, 1, 1);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
