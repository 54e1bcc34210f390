#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/frame/GoToLineDlg.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "tests/support/AppTestSupport.h"
#include "view/DaltrixView.h"

namespace {

// worked-example.txt, 18 lines: its extent on lines 1 to 4, blocks opening on
// lines 5 and 15, a comment on the last line. Ctrl+G asks for a line.
class GoToLineTest : public StartedAppTest {
protected:
    void SetUp() override
    {
        StartedAppTest::SetUp();
        ASSERT_NE(m_app.OpenDocumentFile(QStringLiteral(DALTRIX_TEST_DATA "/worked-example.txt")), nullptr);
    }

    // A key reaches its shortcut in the active window, which the last dialog was.
    void Activate()
    {
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    }

    CDaltrixDoc* Doc() const { return m_frame->GetActiveDocument(); }
    CDaltrixView* View() const { return m_frame->GetActiveView(); }

    // Presses Ctrl+G and hands the dialog, once it is up, to the answer.
    void GoToLine(std::function<void(CGoToLineDlg*, QLineEdit*)> answer)
    {
        bool asked = false;
        AnswerNextModal<CGoToLineDlg>([&](CGoToLineDlg* dialog) {
            asked = true;
            answer(dialog, dialog->findChild<QLineEdit*>());
        });
        Activate();
        QTest::keyClick(m_frame->windowHandle(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(asked);
    }

    // Types the keys into the field and presses Enter.
    void Type(const QString& keys)
    {
        GoToLine([&](CGoToLineDlg*, QLineEdit* field) {
            field->selectAll();
            QTest::keyClicks(field, keys);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
};

TEST_F(GoToLineTest, SelectsAndShowsTheBlockThatHoldsTheLine)
{
    const struct {
        const char* typed;
        const char* selectedLine;
    } cases[] = {
        {"15", "15"},
        {"5", "5"},
        {"16", "15"},
        {"14", "5"},
        // The last line, a comment in the last block.
        {"18", "15"},
        {"007", "5"},
    };
    for (const auto& c : cases) {
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Pane(3), QString::fromLatin1(c.selectedLine)) << c.typed;
        EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ")) << c.typed;
        ASSERT_NE(Doc()->GetSelected(), nullptr);
        EXPECT_EQ(QString::number(Doc()->GetSelected()->GetLineNumber()), QString::fromLatin1(c.selectedLine));
        // The block is drawn in red about the middle of the view.
        const GeoPosition middle = Doc()->GetSelected()->GetBounds().Middle();
        double x, y;
        View()->GetPlacement().GeoToPixel(middle.lat, middle.lon, x, y);
        EXPECT_NEAR(x, View()->width() / 2.0, 1e-6) << c.typed;
        EXPECT_NEAR(y, View()->height() / 2.0, 1e-6) << c.typed;
        // The block shows whole and large, in red.
        EXPECT_TRUE(
            View()->GetPlacement().Shows(Doc()->GetSelected()->GetBounds(), {View()->width(), View()->height()}))
            << c.typed;
        const QImage image = View()->grab().toImage();
        int red = 0;
        for (int py = 0; py < image.height(); ++py) {
            for (int px = 0; px < image.width(); ++px)
                red += image.pixelColor(px, py) == QColor(Qt::red);
        }
        EXPECT_GE(red, View()->width() / 2) << c.typed;
        // The keys go on working on the view.
        EXPECT_EQ(m_frame->focusWidget(), View()) << c.typed;
    }
}

// Lines 1 to 4 come before the first block: nothing changes and pane 0 says why.
TEST_F(GoToLineTest, ALineBeforeTheFirstBlockIsToldInPaneZero)
{
    Type(QStringLiteral("16"));
    const CMapPlacement placement = View()->GetPlacement();
    Type(QStringLiteral("3"));
    EXPECT_EQ(Pane(0), QStringLiteral("3 行目は最初の RefPoint 行より前にあります"));
    EXPECT_EQ(Pane(3), QStringLiteral("15"));
    EXPECT_EQ(Doc()->GetSelectedLine(), 15);
    EXPECT_EQ(View()->GetPlacement().m_originLat, placement.m_originLat);
    EXPECT_EQ(View()->GetPlacement().m_originLon, placement.m_originLon);
    EXPECT_EQ(View()->GetPlacement().m_metresPerPixel, placement.m_metresPerPixel);

    Type(QStringLiteral("5"));
    EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ"));
}

// The dialog names the range, starts with the selected line ready to be typed
// over, takes digits only and accepts only a line of the file.
TEST_F(GoToLineTest, TheDialogTakesOnlyALineOfTheFile)
{
    Type(QStringLiteral("16"));
    GoToLine([](CGoToLineDlg* dialog, QLineEdit* field) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("行へ移動"));
        EXPECT_EQ(dialog->findChild<QLabel*>()->text(), QStringLiteral("行番号(&L) (1 - 18):"));
        EXPECT_EQ(field->text(), QStringLiteral("15"));
        EXPECT_EQ(field->selectedText(), QStringLiteral("15"));
        QAbstractButton* ok = dialog->findChild<QDialogButtonBox*>()->buttons().at(0);
        ASSERT_EQ(ok->text(), QStringLiteral("OK"));

        const struct {
            const char* keys;
            const char* shown;
            bool accepted;
        } typings[] = {
            {"1x2", "12", true}, {"-3", "3", true},   {"4.5e1", "451", false},
            {" 9", "9", true},   {"19", "19", false}, {"0", "0", false},
            {"", "", false},     {"18", "18", true},  {"99999999999", "9999999999", false},
        };
        for (const auto& typing : typings) {
            field->clear();
            QTest::keyClicks(field, QString::fromLatin1(typing.keys));
            EXPECT_EQ(field->text(), QString::fromLatin1(typing.shown)) << typing.keys;
            EXPECT_EQ(ok->isEnabled(), typing.accepted) << typing.keys;
        }
        // Enter does not take a line past the end.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("19"));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(Pane(3), QStringLiteral("15"));
    EXPECT_EQ(Doc()->GetSelectedLine(), 15);
}

// A Japanese input method may type digits full width.
TEST_F(GoToLineTest, FullWidthDigitsCountAsDigits)
{
    GoToLine([](CGoToLineDlg*, QLineEdit* field) {
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("１６"));
        QApplication::sendEvent(field, &typed);
        EXPECT_EQ(field->text(), QStringLiteral("16"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(Pane(3), QStringLiteral("15"));
}

// Without a block there is nothing to go to.
TEST_F(GoToLineTest, IsDisabledWithoutABlock)
{
    EXPECT_TRUE(Action(ID_VIEW_GO_TO_LINE)->isEnabled());
    Activate();
    QTest::keyClick(m_frame->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Doc()->GetObjects().empty());
    EXPECT_FALSE(Action(ID_VIEW_GO_TO_LINE)->isEnabled());
    QTest::keyClick(m_frame->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
