/*
 * Asks for a line number and lets OK through only when it lies from 1 to the last line. The
 * validator judges each edit of the field, and textChanged then sets the OK button by
 * hasAcceptableInput, so GetLine can convert the accepted text without checking it again.
 */
#include "app/frame/GoToLineDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "framework/qt/OkCancelButtons.h"
#include "res/DaltrixResources.h"

namespace {

// A line number is at most ten digits: the lines of a file are counted in an int.
constexpr int kMostDigits = 10;

// Takes digits only; a number out of range may be typed on the way to one in it.
class LineNumberValidator : public QValidator {
public:
    LineNumberValidator(int lastLine, QObject* parent) : QValidator(parent), m_lastLine(lastLine) {}

    // The input is changed in place, so a full-width 3 appears in the field as a plain 3. Invalid
    // refuses the edit; Intermediate lets it stand but keeps OK disabled.
    State validate(QString& input, int&) const override
    {
        for (QChar& character : input) {
            if (character >= QChar(u'０') && character <= QChar(u'９'))
                character = QChar(u'0' + (character.unicode() - u'０'));
        }
        // Ten digits can exceed an int, as 9999999999 does, but fit the qlonglong used below.
        if (input.size() > kMostDigits)
            return Invalid;
        for (const QChar character : input) {
            if (character < QChar(u'0') || character > QChar(u'9'))
                return Invalid;
        }
        // With a last line of 250, an empty field, 0 and 300 are Intermediate, and 25 is
        // Acceptable.
        const qlonglong line = input.toLongLong();
        return input.isEmpty() || line < 1 || line > m_lastLine ? Intermediate : Acceptable;
    }

private:
    int m_lastLine;
};

} // namespace

CGoToLineDlg::CGoToLineDlg(int lastLine, int startLine, QWidget* parent) : QDialog(parent)
{
    const CGoToLineTexts& texts = GoToLineTexts();
    setWindowTitle(texts.caption);

    m_line = new QLineEdit(this);
    m_line->setValidator(new LineNumberValidator(lastLine, m_line));
    // setText does not ask the validator, so the range is checked here.
    if (startLine >= 1 && startLine <= lastLine) {
        m_line->setText(QString::number(startLine));
        m_line->selectAll();
    }
    auto* prompt = new QLabel(texts.prompt.arg(lastLine), this);
    prompt->setBuddy(m_line);

    const auto [buttons, ok] = MakeOkCancelButtons(*this, texts.ok, texts.cancel);
    m_ok = ok;
    const auto enableOk = [this] { m_ok->setEnabled(m_line->hasAcceptableInput()); };
    connect(m_line, &QLineEdit::textChanged, this, enableOk);
    // The text was set before the signal was connected, so the button's first state has to be
    // worked out by hand.
    enableOk();

    auto* layout = new QFormLayout(this);
    layout->addRow(prompt, m_line);
    layout->addRow(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int CGoToLineDlg::GetLine() const
{
    return m_line->text().toInt();
}
