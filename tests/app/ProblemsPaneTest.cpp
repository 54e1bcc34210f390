// The problems pane and pane 0 tell what each read took loosely; a row takes
// the map to its line.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "AppTestSupport.h"
#include "DaltrixDoc.h"
#include "DaltrixIds.h"
#include "FileEdits.h"
#include "ProblemsPane.h"
#include "ScratchFile.h"
#include "SingleDocTemplate.h"

namespace {

const QString kIdle = QStringLiteral("ﾚﾃﾞｨ");

// Blocks on lines 1 and 4; then a misspelt DrawTo, a line read as two and a
// word that is no number.
const std::string kBlocks = "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 100 0 0\n"
                            "RefPoint N1d10m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 100 0 0\n";
const std::string kThreeProblems = kBlocks + "Drawto 1 0 1\n# " + std::string(300, 'x') + "\nDrawTo x 0 1\n";

class ProblemsPaneTest : public StartedAppTest {
protected:
    CDaltrixDoc* Doc() const { return static_cast<CDaltrixDoc*>(m_app.GetDocTemplate()->GetDocument()); }
    CProblemsPane* ProblemsPane() const { return m_frame->GetProblemsPane(); }
    QTreeWidget* List() const { return ProblemsPane()->findChild<QTreeWidget*>(); }
    QString RowText(int row, int column) const { return List()->topLevelItem(row)->text(column); }

    void Open(const ScratchFile& file)
    {
        ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(file.Path())), nullptr);
    }
};

TEST_F(ProblemsPaneTest, ListsTheProblemsAtTheEditorsLinesAndCountsThemInPaneZero)
{
    const ScratchFile file(kThreeProblems);
    Open(file);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ProblemsPane()));
    ASSERT_EQ(List()->topLevelItemCount(), 3);
    // Line 8 is read as two lines; the line after it is the editor's 9.
    EXPECT_EQ(RowText(0, 0), "7");
    EXPECT_EQ(RowText(0, 1), "misspelt-command");
    EXPECT_EQ(RowText(0, 2), QStringLiteral("'Drawto' はｺﾏﾝﾄﾞではないため、この行は無視されます ('DrawTo' の誤り?)"));
    EXPECT_EQ(RowText(1, 0), "8");
    EXPECT_EQ(RowText(1, 1), "long-line");
    EXPECT_EQ(RowText(2, 0), "9");
    EXPECT_EQ(RowText(2, 1), "not-a-number");
    EXPECT_EQ(Pane(0), QStringLiteral("問題 3 件"));
    EXPECT_TRUE(Action(ID_VIEW_PROBLEMS)->isChecked());
}

TEST_F(ProblemsPaneTest, EnterAndDoubleClickGoToTheLinesBlock)
{
    const ScratchFile file(kBlocks + "DrawTo x 0 1\n# " + std::string(300, 'x') + "\nDrawTo y 0 1\n");
    Open(file);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ProblemsPane()));
    // Enter on the first row: line 7 lies in the block of line 4.
    List()->setFocus();
    List()->setCurrentItem(List()->topLevelItem(0));
    QTest::keyClick(List(), Qt::Key_Return);
    QTRY_COMPARE(Doc()->GetSelectedLine(), 4);
    EXPECT_EQ(Pane(3), "4");
    const auto place = ProblemsPane()->CurrentPlace();
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->line, 7);
    EXPECT_EQ(place->column, 8);

    // A double click on the last row, the editor's line 9, the reader's 10.
    Doc()->SelectLine(1);
    QTreeWidgetItem* last = List()->topLevelItem(List()->topLevelItemCount() - 1);
    EXPECT_EQ(last->text(0), "9");
    const QPoint centre = List()->visualItemRect(last).center();
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE(Doc()->GetSelectedLine(), 4);
}

TEST_F(ProblemsPaneTest, FollowsTheFileAndEmptiesOnANewDocument)
{
    const ScratchFile file(kBlocks);
    Open(file);
    EXPECT_TRUE(ProblemsPane()->isHidden());
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(Pane(0), kIdle);

    // The file breaks while it is shown: the pane shows itself.
    SaveByRename(file.Path(), kThreeProblems);
    QTRY_COMPARE_WITH_TIMEOUT(List()->topLevelItemCount(), 3, kNoticePatienceMilliseconds);
    EXPECT_FALSE(ProblemsPane()->isHidden());
    EXPECT_EQ(Pane(0), QStringLiteral("問題 3 件"));

    // Hidden by the user, it stays hidden while the problems change.
    m_frame->OnCommand(ID_VIEW_PROBLEMS);
    EXPECT_TRUE(ProblemsPane()->isHidden());
    SaveByRename(file.Path(), kBlocks + "Drawto 1 0 1\n");
    QTRY_COMPARE_WITH_TIMEOUT(List()->topLevelItemCount(), 1, kNoticePatienceMilliseconds);
    EXPECT_TRUE(ProblemsPane()->isHidden());
    EXPECT_EQ(Pane(0), QStringLiteral("問題 1 件"));

    // Mended: no rows, and pane 0 is idle again.
    SaveByRename(file.Path(), kBlocks);
    QTRY_COMPARE_WITH_TIMEOUT(List()->topLevelItemCount(), 0, kNoticePatienceMilliseconds);
    EXPECT_EQ(Pane(0), kIdle);

    SaveByRename(file.Path(), kThreeProblems);
    QTRY_COMPARE_WITH_TIMEOUT(List()->topLevelItemCount(), 3, kNoticePatienceMilliseconds);
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    QTest::keyClick(m_frame->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(List()->topLevelItemCount(), 0);
    EXPECT_TRUE(ProblemsPane()->isHidden());
    EXPECT_EQ(Pane(0), kIdle);
}

TEST_F(ProblemsPaneTest, TheViewMenuShowsAndHidesThePane)
{
    QAction* action = Action(ID_VIEW_PROBLEMS);
    const QList<QAction*> viewMenu = m_frame->menuBar()->actions().at(1)->menu()->actions();
    EXPECT_EQ(viewMenu.back(), action);
    EXPECT_EQ(action->text(), QStringLiteral("問題の一覧(&P)"));
    EXPECT_TRUE(ProblemsPane()->isHidden());
    action->trigger();
    EXPECT_FALSE(ProblemsPane()->isHidden());
    LetEventLoopIdle();
    EXPECT_TRUE(action->isChecked());
    action->trigger();
    EXPECT_TRUE(ProblemsPane()->isHidden());
}

} // namespace
