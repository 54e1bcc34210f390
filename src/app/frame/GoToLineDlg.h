#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a line of the shown file: a number from 1 to the file's last line, in
// digits only. Any other character is refused as it is typed (digits typed full
// width, as a Japanese input method may, count as digits), and OK stays disabled
// while the number is out of range. Enter accepts and Escape cancels.
class CGoToLineDlg : public QDialog {
    Q_OBJECT
public:
    // The field starts with the given line when it is one of the file's, all of it
    // selected, so that typing replaces it.
    CGoToLineDlg(int lastLine, int startLine, QWidget* parent);

    // The line accepted.
    int GetLine() const;

private:
    QLineEdit* m_line;
    QPushButton* m_ok;
};
