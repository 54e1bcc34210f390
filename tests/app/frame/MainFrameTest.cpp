/*
 * Checks the main frame of the started program from outside: menus, accelerator keys, status bar,
 * toolbar and About box. The tests share m_app and m_frame from StartedAppTest and reach commands
 * by id through Action(), toolbar buttons through Button() and status texts through Pane(). They
 * put in key strokes, clicks, Qt events or direct OnCommand() calls, then read the result back
 * from the widgets, the view or the document. Where a modal dialog will open, its answer is
 * arranged first, because the call that opens it returns only after it closes. Expected texts are
 * written out, so a changed resource text must be changed here too.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <utility>

#include "app/frame/AboutDlg.h"
#include "app/frame/DaltrixApp.h"
#include "app/frame/MainFrame.h"
#include "app/frame/StatusReadouts.h"
#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixVersion.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/SceneryContentsFixture.h"
#include "tests/support/ScratchFile.h"
#include "view/DaltrixView.h"

namespace {

class MainFrameTest : public StartedAppTest {
protected:
    // Gives the entries of one menu of the menu bar in order, counted from 0, with "-" for a
    // separator, so one list comparison covers texts, order, grouping and number.
    QStringList MenuTexts(int popup)
    {
        QMenu* menu = m_frame->menuBar()->actions().at(popup)->menu();
        // The menu is never opened here, so the signal is sent by hand to run whatever is
        // connected to its opening before the texts are read.
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
};

TEST_F(MainFrameTest, MenusHoldTheirEntriesInOrder)
{
    EXPECT_EQ(m_frame->menuBar()->actions().size(), 3);
    EXPECT_EQ(m_frame->menuBar()->actions().at(0)->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(MenuTexts(0),
              (QStringList{QStringLiteral("開く(&O)..."), QStringLiteral("表示を画像で保存(&I)..."),
                           QStringLiteral("描画ｺﾏﾝﾄﾞをｺﾋﾟｰ(&C)"), QStringLiteral("参照ﾚｲﾔを追加(&A)..."),
                           QStringLiteral("印刷(&P)..."), QStringLiteral("閉じる(&L)"), QStringLiteral("-"),
                           QStringLiteral("最新のﾌｧｲﾙ"), QStringLiteral("-"), QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}));
    EXPECT_EQ(m_frame->menuBar()->actions().at(1)->text(), QStringLiteral("表示(&V)"));
    EXPECT_EQ(MenuTexts(1),
              (QStringList{QStringLiteral("ﾂｰﾙ ﾊﾞｰ(&T)"), QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰ(&S)"), QStringLiteral("-"),
                           QStringLiteral("全体表示(&F)"), QStringLiteral("再読み込み(&R)"),
                           QStringLiteral("行へ移動(&G)..."), QStringLiteral("戻る(&B)"), QStringLiteral("進む(&N)"),
                           QStringLiteral("計測(&M)"), QStringLiteral("開いたら全体表示(&O)"), QStringLiteral("-"),
                           QStringLiteral("ｴﾃﾞｨﾀで開く(&E)"), QStringLiteral("ｴﾃﾞｨﾀの設定(&D)..."),
                           QStringLiteral("問題の一覧(&P)"), QStringLiteral("参照ﾚｲﾔの一覧(&Y)"),
                           QStringLiteral("言語(&A)...")}));
    EXPECT_EQ(m_frame->menuBar()->actions().at(2)->text(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    EXPECT_EQ(MenuTexts(2), QStringList{QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(daltrix) (&A)...")});
    // No file has been opened in this test, so the entry for the latest file is there but cannot
    // be chosen.
    EXPECT_FALSE(Action(ID_FILE_MRU_FILE1)->isEnabled());
}

// The keys of the accelerator table, pressed in the window with a file open:
// those of commands that a viewer does not carry out (saving, editing, moving
// between panes) change nothing, Ctrl+O asks for a file and Ctrl+N empties the
// document.
TEST_F(MainFrameTest, TheAcceleratorKeysDoWhatTheirCommandsDo)
{
    // One RefPoint block makes one object, so a count other than 1 in the loop below means that a
    // key has changed the document.
    const ScratchFile file("RefPoint N0d0m0s E0d0m0s 0 1.0\nMoveTo 0 0 0\nDrawTo 100 0 0\n", "harbour.txt");
    ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(file.Path())), nullptr);
    const auto* doc = m_frame->GetActiveDocument();
    const QString caption = m_frame->windowTitle();
    m_frame->activateWindow();
    // Asserted, because in a window that is not active the keys would do nothing for the wrong
    // reason and the loop below would pass without testing them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_X),
          QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V),
          QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
          QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::Key_F6),
          QKeySequence(Qt::SHIFT | Qt::Key_F6)}) {
        QTest::keySequence(m_frame, key);
        EXPECT_EQ(m_frame->windowTitle(), caption) << key.toString().toStdString();
        EXPECT_EQ(doc->GetObjects().size(), 1u) << key.toString().toStdString();
        EXPECT_TRUE(m_frame->isVisible()) << key.toString().toStdString();
    }

    // Tells a dialog that was opened and dismissed from one that never came, as the document looks
    // the same in both cases.
    bool asked = false;
    AnswerNextModal<QFileDialog>([&asked](QFileDialog* dialog) {
        asked = true;
        dialog->reject();
    });
    QTest::keySequence(m_frame, QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(asked);
    EXPECT_EQ(doc->GetObjects().size(), 1u);

    // A key reaches its command in the active window, which the dialog was.
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    QTest::keySequence(m_frame, QKeySequence(Qt::CTRL | Qt::Key_N));
    // The pointer was taken before the file keys were pressed: Ctrl+N empties the same document
    // object and does not put another in its place.
    EXPECT_TRUE(doc->GetObjects().empty());
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Untitled - daltrix"));
}

// Commands nobody handles are disabled, and the save commands are disabled by the
// frame, so their keys do nothing.
TEST_F(MainFrameTest, SaveAndCommandsWithoutHandlerAreDisabled)
{
    for (const unsigned int id :
         {ID_FILE_SAVE, ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE})
        EXPECT_FALSE(Action(id)->isEnabled()) << id;
    // Puts the question to the frame directly: the CCmdUI takes the id in and brings the enabled
    // state back.
    CCmdUI saveAs(ID_FILE_SAVE_AS);
    m_frame->UpdateCmdUI(saveAs);
    EXPECT_FALSE(saveAs.IsEnabled());
    for (const unsigned int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT, ID_APP_ABOUT, ID_APP_EXIT, ID_ZOOM_MODE})
        EXPECT_TRUE(Action(id)->isEnabled()) << id;
}

TEST_F(MainFrameTest, StatusBarHasAStretchingMessagePaneAndThreeSunkenFixedPanes)
{
    ASSERT_EQ(m_frame->GetStatusBar().GetPaneCount(), 4);
    EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ"));
    EXPECT_EQ(m_frame->GetStatusBar().GetPane(0)->frameShape(), QFrame::NoFrame);
    // The 0 only keeps the index equal to the pane number; the loop starts at 1, because pane 0
    // stretches and has no fixed width.
    const int widths[] = {0, 120, 120, 80};
    for (int pane = 1; pane < 4; ++pane) {
        const QLabel* label = m_frame->GetStatusBar().GetPane(pane);
        EXPECT_EQ(label->text(), QString()) << pane;
        EXPECT_EQ(label->width(), widths[pane]) << pane;
        EXPECT_EQ(label->frameShadow(), QFrame::Sunken) << pane;
    }
    const int paneZeroWidth = m_frame->GetStatusBar().GetPane(0)->width();
    // The fixed panes take nothing of the added width, so all 100 pixels must go to pane 0.
    m_frame->resize(m_frame->width() + 100, m_frame->height());
    // The new layout may still be waiting as an event, and the width read without this could be
    // the old one.
    QApplication::processEvents();
    EXPECT_EQ(m_frame->GetStatusBar().GetPane(0)->width(), paneZeroWidth + 100);
}

// A text wider than its pane is cut off at the edge; the pane keeps its width.
TEST_F(MainFrameTest, PaneSettersWriteTheirPanesAndKeepTheWidths)
{
    // Sixty digits need more than 120 pixels as soon as a digit is over 2 pixels wide, so the text
    // overflows both the 120 and the 80 pixel pane. The label still holds the whole text; only its
    // display is cut.
    const QString lengthy(60, QLatin1Char('8'));
    m_frame->GetStatusReadouts().SetCoordinatePanes("N35d40m12.300s", lengthy.toStdString());
    m_frame->GetStatusReadouts().SetSelectionPane(lengthy.toStdString());
    QApplication::processEvents();
    EXPECT_EQ(Pane(1), QStringLiteral("N35d40m12.300s"));
    EXPECT_EQ(Pane(2), lengthy);
    EXPECT_EQ(Pane(3), lengthy);
    EXPECT_EQ(m_frame->GetStatusBar().GetPane(2)->width(), 120);
    EXPECT_EQ(m_frame->GetStatusBar().GetPane(3)->width(), 80);
}

TEST_F(MainFrameTest, NewDocumentKeepsThePaneTexts)
{
    // Emptying the document does not clear the read-outs: what was written last stays until
    // something writes the pane again.
    m_frame->GetStatusReadouts().SetCoordinatePanes("N1d0m0.000s", "E2d0m0.000s");
    m_frame->GetStatusReadouts().SetSelectionPane("7");
    QTest::keySequence(m_frame, QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Untitled - daltrix"));
    EXPECT_EQ(Pane(1), QStringLiteral("N1d0m0.000s"));
    EXPECT_EQ(Pane(2), QStringLiteral("E2d0m0.000s"));
    EXPECT_EQ(Pane(3), QStringLiteral("7"));
}

// A selecting click writes the line number through the frame the document knows.
TEST_F(MainFrameTest, DocumentWritesTheSelectionPane)
{
    auto* doc = m_frame->GetActiveDocument();
    CSceneryContents contents;
    // A default object has no line of a file and reports -1. As the only object it is the nearest
    // to any point, so the pane must change from empty to "-1".
    SceneryContentsFixture::AddObject(contents, std::make_unique<CSceneryObject>());
    doc->SetContents(std::move(contents));
    doc->SelectNearest(0.0, 0.0);
    EXPECT_EQ(Pane(3), QStringLiteral("-1"));
}

// The position under the pointer as hemisphere-degree-minute-second texts, the
// selected line as a signed decimal number.
TEST_F(MainFrameTest, ReportsOfPointerAndSelectionBecomePaneTexts)
{
    // A kilometre is 32.4 seconds of arc, or 0.009 degrees, which makes the full circle 40000 km.
    const double kilometre = 1000.0 * geo::kMetresToRadians;
    // The sign alone picks the hemisphere, and zero counts as north and east. The last case is far
    // too small to show in three decimals, yet it still reads S and W.
    const struct {
        double lat, lon;
        QString latitude, longitude;
    } positions[] = {
        {0.0, 0.0, QStringLiteral("N0d0m0.000s"), QStringLiteral("E0d0m0.000s")},
        {-kilometre, kilometre, QStringLiteral("S0d0m32.400s"), QStringLiteral("E0d0m32.400s")},
        {-1e-12, -1e-12, QStringLiteral("S0d0m0.000s"), QStringLiteral("W0d0m0.000s")},
    };
    for (const auto& position : positions) {
        m_frame->GetStatusReadouts().OnPointerMoved(position.lat, position.lon);
        EXPECT_EQ(Pane(1), position.latitude);
        EXPECT_EQ(Pane(2), position.longitude);
    }
    // Runs from the -1 of an object without a line to the largest 32-bit int, which must come out
    // without digit grouping.
    for (const auto& [line, text] : {std::pair{-1, "-1"}, std::pair{7, "7"}, std::pair{2147483647, "2147483647"}}) {
        m_frame->GetStatusReadouts().OnSelected(line);
        EXPECT_EQ(Pane(3), QString::fromLatin1(text));
    }
}

TEST_F(MainFrameTest, ToolbarHasOpenAGapZoomModeAndMeasureDockedAtTheTop)
{
    CToolBar& toolBar = m_frame->GetToolBar();
    EXPECT_EQ(m_frame->toolBarArea(&toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(toolBar.allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(toolBar.isFloatable());
    EXPECT_TRUE(toolBar.isMovable());
    const QList<QAction*> items = toolBar.actions();
    ASSERT_EQ(items.size(), 4);
    // Compares pointers: the button is the very action that the command id gives, so its enabled
    // and checked states cannot differ from the menu's.
    EXPECT_EQ(items[0], Action(ID_FILE_OPEN));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], Action(ID_ZOOM_MODE));
    EXPECT_EQ(items[3], Action(ID_VIEW_MEASURE));
    EXPECT_EQ(toolBar.iconSize(), QSize(16, 15));
    EXPECT_FALSE(items[0]->icon().isNull());
    EXPECT_FALSE(items[2]->icon().isNull());
    EXPECT_FALSE(items[3]->icon().isNull());
    // Each button has a picture of its own.
    EXPECT_NE(items[3]->icon().pixmap(16, 15).toImage(), items[2]->icon().pixmap(16, 15).toImage());
}

// The zoom-mode button looks pressed in zoom mode, as its update handler says.
TEST_F(MainFrameTest, ZoomModeButtonFollowsTheMode)
{
    QToolButton* zoom = Button(ID_ZOOM_MODE);
    EXPECT_TRUE(zoom->isCheckable());
    // The program starts in zoom mode, so the first click leaves it and the second comes back.
    EXPECT_TRUE(zoom->isChecked());
    QTest::mouseClick(zoom, Qt::LeftButton);
    EXPECT_FALSE(zoom->isChecked());
    // Asks the view as well, since a checkable button could change its look without the mode
    // having changed.
    EXPECT_EQ(m_frame->GetActiveView()->GetZoomMode(), 0);
    QTest::mouseClick(zoom, Qt::LeftButton);
    EXPECT_TRUE(zoom->isChecked());
}

TEST_F(MainFrameTest, ButtonsShowTheirPromptsAndTooltips)
{
    // sendEvent() handles an event before it returns and does not take ownership, so one pair on
    // the stack serves both buttons and the pane can be read at once.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Button(ID_FILE_OPEN), &enter);
    EXPECT_EQ(Pane(0), QStringLiteral("既存のﾌｧｲﾙを開く"));
    EXPECT_EQ(Button(ID_FILE_OPEN)->toolTip(), QStringLiteral("開く"));
    QApplication::sendEvent(Button(ID_FILE_OPEN), &leave);
    EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ"));

    QApplication::sendEvent(Button(ID_ZOOM_MODE), &enter);
    EXPECT_EQ(Pane(0), QStringLiteral("ｸﾘｯｸした位置を拡大表示"));
    EXPECT_EQ(Button(ID_ZOOM_MODE)->toolTip(), QStringLiteral("ｽﾞｰﾑ"));
    QApplication::sendEvent(Button(ID_ZOOM_MODE), &leave);
    EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ"));
}

// The View menu's entries after the bars' carry their keys and prompts; the keys
// follow the accelerator table's own.
TEST_F(MainFrameTest, TheViewEntriesAfterTheBarsHaveTheirKeysAndPrompts)
{
    // An empty QKeySequence, as for the editor settings, means that the action must have no
    // shortcut at all.
    const struct {
        unsigned int id;
        QKeySequence key;
        QString prompt;
    } entries[] = {
        {ID_VIEW_WHOLE_DRAWING, QKeySequence(Qt::Key_Home), QStringLiteral("図面全体をｳｨﾝﾄﾞｳに収めて表示")},
        {ID_VIEW_GO_TO_LINE, QKeySequence(Qt::CTRL | Qt::Key_G), QStringLiteral("指定した行のﾌﾞﾛｯｸを選択して表示")},
        {ID_VIEW_BACK, QKeySequence(Qt::ALT | Qt::Key_Left), QStringLiteral("前の表示位置に戻る")},
        {ID_VIEW_FORWARD, QKeySequence(Qt::ALT | Qt::Key_Right), QStringLiteral("次の表示位置に進む")},
        {ID_VIEW_MEASURE, QKeySequence(Qt::Key_M), QStringLiteral("ｸﾘｯｸした点を結ぶ線の長さと方位を計測")},
        {ID_VIEW_OPEN_IN_EDITOR, QKeySequence(Qt::CTRL | Qt::Key_E),
         QStringLiteral("選択したﾌﾞﾛｯｸの RefPoint 行をｴﾃﾞｨﾀで開く")},
        {ID_VIEW_EDITOR_SETTINGS, QKeySequence(), QStringLiteral("ｴﾃﾞｨﾀで開くときのｺﾏﾝﾄﾞを選ぶ")},
    };
    for (const auto& entry : entries) {
        EXPECT_EQ(Action(entry.id)->shortcut(), entry.key) << entry.id;
        // Sends the frame the status tip that highlighting the entry would, without opening the
        // menu.
        Action(entry.id)->showStatusText(m_frame);
        EXPECT_EQ(Pane(0), entry.prompt) << entry.id;
    }
    const std::vector<CAccelerator>& table = m_app.GetResources().accelerators;
    // Asserted because fixed positions are read below. Entries 0 to 13 end with Shift+F6, and the
    // seven commands of the View menu follow at 14 to 20; an entry put in between shifts them all.
    ASSERT_EQ(table.size(), 21u);
    EXPECT_EQ(table[13].key, QKeySequence(Qt::SHIFT | Qt::Key_F6));
    EXPECT_EQ(table[14].id, ID_VIEW_WHOLE_DRAWING);
    EXPECT_EQ(table[15].id, ID_VIEW_RELOAD);
    EXPECT_EQ(table[16].id, ID_VIEW_GO_TO_LINE);
    EXPECT_EQ(table[17].id, ID_VIEW_BACK);
    EXPECT_EQ(table[18].id, ID_VIEW_FORWARD);
    EXPECT_EQ(table[19].id, ID_VIEW_MEASURE);
    EXPECT_EQ(table[20].id, ID_VIEW_OPEN_IN_EDITOR);
}

// Print and close are found in the File menu: each entry is the action of its
// key, which no other action holds.
TEST_F(MainFrameTest, PrintAndCloseEntriesAreTheActionsOfTheirKeys)
{
    QMenu* fileMenu = m_frame->menuBar()->actions().at(0)->menu();
    // The close entry has no command of its own: it is ID_FILE_NEW, which empties the document.
    for (const auto& [id, key] : {std::pair{ID_FILE_PRINT, QKeySequence(Qt::CTRL | Qt::Key_P)},
                                  std::pair{ID_FILE_NEW, QKeySequence(Qt::CTRL | Qt::Key_N)}}) {
        EXPECT_TRUE(fileMenu->actions().contains(Action(id))) << id;
        EXPECT_EQ(Action(id)->shortcut(), key) << id;
        const QList<QAction*> all = m_frame->findChildren<QAction*>();
        // Qt triggers neither of two enabled actions that share a key in the same window, so
        // exactly one may hold it. shortcuts() is searched rather than shortcut(), so that a
        // second key of an action counts too.
        EXPECT_EQ(std::ranges::count_if(all, [&](QAction* action) { return action->shortcuts().contains(key); }), 1)
            << id;
    }
}

TEST_F(MainFrameTest, HighlightedMenuEntryShowsItsPrompt)
{
    Action(ID_APP_EXIT)->showStatusText(m_frame);
    EXPECT_EQ(Pane(0), QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示"));
    // An empty tip is what Qt sends when the highlight leaves an entry, and the pane must then
    // return to its idle text.
    QStatusTipEvent gone{QString()};
    QApplication::sendEvent(m_frame, &gone);
    EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ"));
}

TEST_F(MainFrameTest, ViewMenuHidesAndShowsTheBarsWithCheckMarks)
{
    for (const unsigned int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        QWidget* bar = m_frame->GetControlBar(id);
        EXPECT_TRUE(Action(id)->isChecked()) << id;
        // Each command is a toggle, run twice so that the bar is back in place when the loop goes
        // on to the next one.
        m_frame->OnCommand(id);
        // isHidden() tells whether the bar itself was hidden, whatever the state of the window
        // around it.
        EXPECT_TRUE(bar->isHidden()) << id;
        EXPECT_FALSE(Action(id)->isChecked()) << id;
        m_frame->OnCommand(id);
        EXPECT_FALSE(bar->isHidden()) << id;
        EXPECT_TRUE(Action(id)->isChecked()) << id;
    }
}

TEST_F(MainFrameTest, AboutBoxShowsNameAndVersionAndClosesWithOk)
{
    QString caption;
    QStringList texts;
    // Set up before the command runs. The answer copies what the dialog shows into locals, to be
    // compared after it has closed, and its click on the button ends the modal loop; without that
    // click OnCommand() would not return.
    AnswerNextModal<CAboutDlg>([&](CAboutDlg* dialog) {
        caption = dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts.append(label->text());
        QPushButton* ok = dialog->findChild<QPushButton*>();
        EXPECT_TRUE(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    m_frame->OnCommand(ID_APP_ABOUT);
    EXPECT_EQ(caption, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(daltrix)"));
    // The one version of the project, as --version tells it.
    EXPECT_TRUE(texts.contains(QStringLiteral("daltrix Version ") + QStringLiteral(DALTRIX_VERSION)));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(DALTRIX_VERSION));
    // Null only if the click really closed the box.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
