// The problems pane and pane 0 tell what each read took loosely; a row takes
// the map to its line.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "app/frame/ProblemsPane.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/EnglishProblemTexts.h"
#include "model/scenery/ReadProblems.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/FileEdits.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/Wait.h"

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
    int SelectedLine() const { return Doc()->GetSelectedLine(); }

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
    EXPECT_EQ(List()->headerItem()->text(1), QStringLiteral("桁"));
    EXPECT_EQ(RowText(0, 0), "7");
    EXPECT_EQ(RowText(0, 1), "1");
    EXPECT_EQ(RowText(0, 2), "misspelt-command");
    EXPECT_EQ(RowText(0, 3), QStringLiteral("'Drawto' はｺﾏﾝﾄﾞではないため、この行は無視されます ('DrawTo' の誤り?)"));
    EXPECT_EQ(RowText(1, 0), "8");
    EXPECT_EQ(RowText(1, 1), "256");
    EXPECT_EQ(RowText(1, 2), "long-line");
    EXPECT_EQ(RowText(2, 0), "9");
    EXPECT_EQ(RowText(2, 1), "8");
    EXPECT_EQ(RowText(2, 2), "not-a-number");
    EXPECT_EQ(Pane(0), QStringLiteral("問題 3 件"));
    EXPECT_TRUE(Action(ID_VIEW_PROBLEMS)->isChecked());
}

// A word of the file shows as text: the list draws no control character of it
// as nothing or as a box.
TEST_F(ProblemsPaneTest, ShowsControlCharactersOfAWordVisibly)
{
    const ScratchFile file(kBlocks + "DrawTo 1\x1b[2J\xc2\x9b\a 0 1\n");
    Open(file);
    ASSERT_EQ(List()->topLevelItemCount(), 1);
    const QString message = RowText(0, 3);
    EXPECT_TRUE(message.contains(QStringLiteral("'1\\x1b[2J\\u009b\\x07'"))) << message.toStdString();
    EXPECT_FALSE(std::any_of(message.begin(), message.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    })) << message.toStdString();
}

// The columns are display columns, as --check tells them; a problem without
// one shows none. Each number column is wide enough for its widest text,
// which in a long list is far below the rows a header sizes itself by.
TEST_F(ProblemsPaneTest, ColumnsShowDisplayColumnsAndFitTheWidestNumbers)
{
    std::string text = kBlocks + "DrawTo\t\uff12 x 1\nDrawTo 1 0\n" + std::string(100, '\n');
    for (int i = 0; i < 9'990; ++i)
        text += "DrawTo x 0 1\n";
    const ScratchFile file(text);
    Open(file);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ProblemsPane()));
    ASSERT_EQ(List()->topLevelItemCount(), 9'993);
    EXPECT_EQ(RowText(0, 1), "9");
    EXPECT_EQ(RowText(1, 1), "12");
    EXPECT_EQ(RowText(2, 1), "");
    const int last = List()->topLevelItemCount() - 1;
    EXPECT_EQ(RowText(last, 0), "10098");
    for (const int column : {0, 1, 2}) {
        const QModelIndex widest = List()->model()->index(last, column);
        EXPECT_GE(List()->header()->sectionSize(column), List()->sizeHintForIndex(widest).width())
            << "column " << column;
    }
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
    EXPECT_TRUE(WaitUntil("the selected line", 4, [this] { return SelectedLine(); }));
    EXPECT_EQ(Pane(3), "4");
    const auto place = ProblemsPane()->CurrentPlace();
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->line, 7);
    EXPECT_EQ(place->column, 8);

    // A double click on the last row, the editor's line 9, the reader's 10.
    Doc()->SelectLine(1);
    QTreeWidgetItem* last = List()->topLevelItem(List()->topLevelItemCount() - 1);
    EXPECT_EQ(last->text(0), "9");
    // Through the window, as the platform delivers a double click: press,
    // release, press, release, of which Qt makes a double click, which the list
    // takes only after a press on the same row.
    const QPoint centre = List()->viewport()->mapTo(m_frame, List()->visualItemRect(last).center());
    QTest::mouseDClick(m_frame->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(WaitUntil("the selected line", 4, [this] { return SelectedLine(); }));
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
    ASSERT_TRUE(WaitUntil("the rows of the problems pane", 3, [this] { return ProblemsPane()->RowCount(); }));
    EXPECT_FALSE(ProblemsPane()->isHidden());
    EXPECT_EQ(Pane(0), QStringLiteral("問題 3 件"));

    // Hidden by the user, it stays hidden while the problems change.
    m_frame->OnCommand(ID_VIEW_PROBLEMS);
    EXPECT_TRUE(ProblemsPane()->isHidden());
    SaveByRename(file.Path(), kBlocks + "Drawto 1 0 1\n");
    ASSERT_TRUE(WaitUntil("the rows of the problems pane", 1, [this] { return ProblemsPane()->RowCount(); }));
    EXPECT_TRUE(ProblemsPane()->isHidden());
    EXPECT_EQ(Pane(0), QStringLiteral("問題 1 件"));

    // Mended: no rows, and pane 0 is idle again.
    SaveByRename(file.Path(), kBlocks);
    ASSERT_TRUE(WaitUntil("the rows of the problems pane", 0, [this] { return ProblemsPane()->RowCount(); }));
    EXPECT_EQ(Pane(0), kIdle);

    SaveByRename(file.Path(), kThreeProblems);
    ASSERT_TRUE(WaitUntil("the rows of the problems pane", 3, [this] { return ProblemsPane()->RowCount(); }));
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    QTest::keyClick(m_frame->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil("the rows of the problems pane", 0, [this] { return ProblemsPane()->RowCount(); }));
    EXPECT_TRUE(ProblemsPane()->isHidden());
    EXPECT_EQ(Pane(0), kIdle);
}

// Each kind has its name, and its message in English and in Japanese, and both
// messages tell the same arguments of the problem; each operand has its name in
// both languages.
TEST(ProblemTexts, EveryKindIsToldInBothLanguagesWithTheSameArguments)
{
    const CProblemTexts& japanese = ProblemTexts();
    std::set<std::string_view> names;
    for (const ProblemKind kind : AllProblemKinds()) {
        const std::string_view name = KindName(kind);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name;
        const std::string_view pattern = TextOf(japanese.messages, kind);
        EXPECT_FALSE(EnglishProblemPattern(kind).empty()) << name;
        EXPECT_FALSE(pattern.empty()) << name;
        const CReadProblem problem{
            .kind = kind, .word = "W1", .value = "V2", .count = 333, .otherLine = 444, .command = Command::Building};
        const std::string english = EnglishProblemMessage(problem);
        const std::string inJapanese = FillProblemPattern(pattern, problem, japanese.operandNames);
        for (const std::string_view argument : {"W1", "V2", "333", "444", "W1 _ _ _ _ "})
            EXPECT_EQ(english.find(argument) != std::string::npos, inJapanese.find(argument) != std::string::npos)
                << name << ": " << argument;
    }
    EXPECT_EQ(names.size(), kProblemKinds);
    for (std::size_t i = 0; i < kOperandNames; ++i) {
        const auto operand = static_cast<OperandName>(i);
        EXPECT_FALSE(TextOf(EnglishOperandNames(), operand).empty()) << i;
        EXPECT_FALSE(TextOf(japanese.operandNames, operand).empty()) << i;
    }
}

TEST_F(ProblemsPaneTest, TheViewMenuShowsAndHidesThePane)
{
    QAction* action = Action(ID_VIEW_PROBLEMS);
    const QList<QAction*> viewMenu = m_frame->menuBar()->actions().at(1)->menu()->actions();
    // The layers' pane follows it.
    ASSERT_GE(viewMenu.size(), 2);
    EXPECT_EQ(viewMenu[viewMenu.size() - 2], action);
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
