#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>

#include "app/editor/EditorSettingsDlg.h"
#include "app/frame/EditorLink.h"
#include "app/frame/GoToLineDlg.h"
#include "app/frame/ProblemsPane.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "model/scenery/Geo.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"
#include "tests/support/EditorLinkFixture.h"
#include "tests/support/EditorRecords.h"
#include "tests/support/Wait.h"

namespace {

const QString kRecorder = QStringLiteral(DALTRIX_TEST_RECORDER);

// Ctrl+E, the double click and the editor settings, with a program that records
// how it was started standing in for the editor.
class OpenInEditorTest : public EditorLinkTest {
protected:
    void SetUp() override
    {
        EditorLinkTest::SetUp();
        m_records = m_scratch.filePath(QStringLiteral("records"));
        m_oldRecords = qgetenv("RECORD_ARGUMENTS_TO");
        qputenv("RECORD_ARGUMENTS_TO", QFile::encodeName(m_records));
        m_scenery = WriteFile(QStringLiteral("maps/long-line.txt"), kLongLineScenery);
    }
    void TearDown() override
    {
        qputenv("RECORD_ARGUMENTS_TO", m_oldRecords);
        EditorLinkTest::TearDown();
    }

    // The recorder under the command's own quotes.
    static QString Recorder(const QString& arguments) { return QStringLiteral("\"%1\" %2").arg(kRecorder, arguments); }

    // The records once there are that many; another number fails the test.
    std::vector<EditorRecord> Records(std::size_t count) const
    {
        EXPECT_TRUE(WaitUntil("the editor's records", count, [&] { return ReadEditorRecords(m_records).size(); }));
        return ReadEditorRecords(m_records);
    }

    // A folder on PATH alone, whose programs of these names are the recorder.
    void PutRecorderOnPath(const QStringList& names)
    {
        const QString bin = m_scratch.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        for (const QString& name : names)
            ASSERT_TRUE(QFile::link(kRecorder, bin + QLatin1Char('/') + name));
        qputenv("PATH", QFile::encodeName(bin));
    }

    // The problems pane's list once it shows its one row, laid out; null, with a
    // failure, when it does not in a wait's time.
    QTreeWidget* ProblemRows() const
    {
        CProblemsPane* pane = Frame()->GetProblemsPane();
        auto* list = pane->findChild<QTreeWidget*>();
        const bool shown = WaitUntil("whether the problems pane shows its one row laid out", true, [&] {
            return pane->isVisible() && pane->RowCount() == 1 && !list->visualItemRect(list->topLevelItem(0)).isEmpty();
        });
        if (!shown)
            ADD_FAILURE() << "the problems pane did not show its row; it has " << pane->RowCount();
        return shown ? list : nullptr;
    }

    QString m_records;
    QByteArray m_oldRecords;
    QString m_scenery;
};

// Two blocks, on lines 1 and 4; line 3 has a word that is no number at column 8.
const QByteArray kProblemInBlockOne = "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo x 0 1\n"
                                      "RefPoint N1d0m5s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 10 0 1\n";

// A problem row opens the editor at the problem and selects its block; Ctrl+E
// then opens the selected block, even while the pane has the keyboard, so that
// a block selected afterwards is the one Ctrl+E opens.
TEST_F(OpenInEditorTest, AProblemRowOpensItsProblemAndCtrlEAlwaysTheSelectedBlock)
{
    const QString scenery = WriteFile(QStringLiteral("maps/problem.txt"), kProblemInBlockOne);
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("--goto %f:%l:%c")), scenery}));
    QTreeWidget* list = ProblemRows();
    ASSERT_NE(list, nullptr);
    const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
    // Clicked once before, as a hand comes to a row: the first press that reaches
    // the new window's list makes no double click with the next one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    ASSERT_EQ(Records(1).size(), 1u);
    EXPECT_EQ(Records(1)[0].arguments, QStringList({QStringLiteral("--goto"), scenery + QStringLiteral(":3:8")}));
    EXPECT_EQ(Pane(3), QStringLiteral("1"));

    // Another block selected as Ctrl+G or --line select it; the pane keeps the keyboard.
    Frame()->GetEditorLink().ShowEditorLine(5);
    ASSERT_EQ(Pane(3), QStringLiteral("4"));
    list->setFocus();
    PressKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(list->hasFocus());
    ASSERT_EQ(Records(2).size(), 2u);
    EXPECT_EQ(Records(2)[1].arguments, QStringList({QStringLiteral("--goto"), scenery + QStringLiteral(":4:1")}));

    // Enter on the row: the problem again, and its block.
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(Records(3).size(), 3u);
    EXPECT_EQ(Records(3)[2].arguments, QStringList({QStringLiteral("--goto"), scenery + QStringLiteral(":3:8")}));
    EXPECT_EQ(Pane(3), QStringLiteral("1"));
}

// A problem that no column fits, as an operand missing at the end of its line,
// opens the editor at the start of its line.
TEST_F(OpenInEditorTest, AProblemWithoutAColumnOpensAtTheStartOfItsLine)
{
    const QString scenery = WriteFile(QStringLiteral("maps/problem.txt"),
                                      "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 10 0\n");
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("--goto %f:%l:%c")), scenery}));
    QTreeWidget* list = ProblemRows();
    ASSERT_NE(list, nullptr);
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(Records(1).size(), 1u);
    EXPECT_EQ(Records(1)[0].arguments, QStringList({QStringLiteral("--goto"), scenery + QStringLiteral(":3:1")}));
}

// The row's context menu goes to the problem on the map alone, or opens it in
// the editor alone.
TEST_F(OpenInEditorTest, TheContextMenuOfARowShowsItOnTheMapOrOpensItInTheEditor)
{
    const QString scenery = WriteFile(QStringLiteral("maps/problem.txt"), kProblemInBlockOne);
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("+%l:%c")), scenery}));
    QTreeWidget* list = ProblemRows();
    ASSERT_NE(list, nullptr);
    const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
    // Chooses the entry of that position in the menu once it is up.
    const auto choose = [&](int entry) {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                ADD_FAILURE() << "no context menu came up";
                return;
            }
            for (QAction* action : menu->actions())
                shown += action->text();
            menu->actions().at(entry)->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, row, list->viewport()->mapToGlobal(row));
        QApplication::sendEvent(list->viewport(), &event);
        return shown;
    };

    Frame()->GetEditorLink().ShowEditorLine(5);
    EXPECT_EQ(choose(0), QStringList({QStringLiteral("地図で表示(&M)"), QStringLiteral("ｴﾃﾞｨﾀで開く(&E)")}));
    EXPECT_EQ(Pane(3), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(m_records));

    Frame()->GetEditorLink().ShowEditorLine(5);
    choose(1);
    ASSERT_EQ(Records(1).size(), 1u);
    EXPECT_EQ(Records(1)[0].arguments, QStringList({QStringLiteral("+3:8"), scenery}));
    EXPECT_EQ(Pane(3), QStringLiteral("4"));
}

// Without an editor a row goes to the map, and nothing is said of the editor;
// Ctrl+E says what is missing.
TEST_F(OpenInEditorTest, WithoutAnEditorARowGoesToTheMapAlone)
{
    const QString scenery = WriteFile(QStringLiteral("maps/problem.txt"), kProblemInBlockOne);
    ASSERT_TRUE(Start({scenery}));
    QTreeWidget* list = ProblemRows();
    ASSERT_NE(list, nullptr);
    Frame()->GetEditorLink().ShowEditorLine(5);
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(Pane(3), QStringLiteral("1"));
    EXPECT_EQ(Pane(0), DaltrixResources().LoadString(IDS_PROBLEM_COUNT).arg(1));
    PressKey(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Pane(0), DaltrixResources().LoadString(IDS_EDITOR_NOT_CHOSEN));
}

TEST_F(OpenInEditorTest, CtrlEHandsTheEditorTheBlocksLineAsTheEditorCountsIt)
{
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("--goto %f:%l:%c")), m_scenery}));
    Frame()->GetEditorLink().ShowEditorLine(7);
    // The reader counts the long line as three; the window tells the editor's lines.
    ASSERT_EQ(Pane(3), QStringLiteral("6"));
    LetEventLoopIdle();
    EXPECT_TRUE(Action(ID_VIEW_OPEN_IN_EDITOR)->isEnabled());

    PressKey(Qt::Key_E, Qt::ControlModifier);
    const auto records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].arguments, QStringList({QStringLiteral("--goto"), m_scenery + QStringLiteral(":6:1")}));
    // In the file's folder.
    EXPECT_EQ(records[0].folder, QFileInfo(m_scenery).absolutePath());
    // No failure to tell: pane 0 keeps its notice of the file's one problem, the long line.
    EXPECT_EQ(Pane(0), m_app->GetResources().LoadString(IDS_PROBLEM_COUNT).arg(1));
}

TEST_F(OpenInEditorTest, IsDisabledWithNothingSelected)
{
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("+%l")), m_scenery}));
    LetEventLoopIdle();
    EXPECT_FALSE(Action(ID_VIEW_OPEN_IN_EDITOR)->isEnabled());
    PressKey(Qt::Key_E, Qt::ControlModifier);

    // The one start that follows is the only one.
    Frame()->GetEditorLink().ShowEditorLine(3);
    PressKey(Qt::Key_E, Qt::ControlModifier);
    const auto records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].arguments, QStringList({QStringLiteral("+3"), m_scenery}));
}

TEST_F(OpenInEditorTest, ADoubleClickInSelectModeSelectsAndOpens)
{
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("+%l")), m_scenery}));
    // The long line's problem shows the problems pane; the map takes its room back.
    ASSERT_TRUE(Frame()->GetProblemsPane()->isVisible());
    const int withPane = View()->height();
    Frame()->GetProblemsPane()->hide();
    ASSERT_TRUE(WaitUntil("whether the map grew", true, [&] { return View()->height() > withPane; }));
    // Block 2 selected and in the middle, 2 m to a pixel: block 1 is 46 px north.
    Frame()->GetEditorLink().ShowEditorLine(6);
    View()->ZoomAt(View()->width() / 2, View()->height() / 2, 2.0);
    Frame()->OnCommand(ID_ZOOM_MODE);
    ASSERT_EQ(View()->GetZoomMode(), 0);
    double x = 0.0;
    double y = 0.0;
    View()->GetPlacement().GeoToPixel((35.0 + 40.0 / 60.0 + 13.0 / 3600.0) * geo::kDegreesToRadians,
                                      (139.0 + 45.0 / 60.0 + 10.0 / 3600.0) * geo::kDegreesToRadians, x, y);
    const QPoint blockOne(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    ASSERT_TRUE(View()->rect().contains(blockOne));

    QTest::mouseDClick(View(), Qt::LeftButton, {}, blockOne);
    EXPECT_EQ(Pane(3), QStringLiteral("3"));
    const auto records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].arguments, QStringList({QStringLiteral("+3"), m_scenery}));
}

TEST_F(OpenInEditorTest, HostileNamesReachTheEditorAsOneUnchangedArgument)
{
    const QStringList names = {
        QStringLiteral("with space.txt"), QStringLiteral("quote\"d 'single'.txt"),
        QStringLiteral("semi;colon.txt"), QStringLiteral("$(touch pwned).txt"),
        QStringLiteral("-leading.txt"),   QStringLiteral("back\\slash `tick`.txt"),
        QStringLiteral("new\nline.txt"),  QStringLiteral("percent %f %l %%.txt"),
        QStringLiteral("名前.txt"),
    };
    QDir::setCurrent(m_scratch.path());
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("--goto %f:%l %f"))}));
    std::size_t started = 0;
    for (const QString& name : names) {
        const QString path = WriteFile(QStringLiteral("hostile/") + name, kLongLineScenery);
        ASSERT_NE(m_app->OpenDocumentFile(path), nullptr) << name.toStdString();
        Frame()->GetEditorLink().ShowEditorLine(6);
        PressKey(Qt::Key_E, Qt::ControlModifier);
        const auto records = Records(++started);
        ASSERT_EQ(records.size(), started);
        EXPECT_EQ(records.back().arguments, QStringList({QStringLiteral("--goto"), path + QStringLiteral(":6"), path}))
            << name.toStdString();
    }
    QDirIterator files(m_scratch.path(), QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_NE(QFileInfo(files.next()).fileName(), QStringLiteral("pwned"));
}

TEST_F(OpenInEditorTest, AnEditorIsFoundOnPathByItsNameOrByVisual)
{
    PutRecorderOnPath({QStringLiteral("my-editor"), QStringLiteral("gedit")});
    ASSERT_TRUE(Start({QStringLiteral("--editor"), QStringLiteral("my-editor +%l"), m_scenery}));
    Frame()->GetEditorLink().ShowEditorLine(6);
    PressKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(Records(1).size(), 1u);
    EXPECT_EQ(Records(1)[0].arguments, QStringList({QStringLiteral("+6"), m_scenery}));

    // Without a command of its own, the program drives the editor VISUAL names.
    qputenv("VISUAL", "gedit --standalone");
    ASSERT_TRUE(Start({m_scenery}));
    Frame()->GetEditorLink().ShowEditorLine(6);
    PressKey(Qt::Key_E, Qt::ControlModifier);
    const auto records = Records(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].arguments, QStringList({m_scenery, QStringLiteral("+6:1")}));
}

TEST_F(OpenInEditorTest, AnEditorThatDoesNotStartLeavesTheMapAndPaneZeroSaysWhy)
{
    const CResources& resources = DaltrixResources();
    const QString notExecutable = WriteFile(QStringLiteral("not-executable"), "#!/bin/sh\n");
    const QString here = m_scratch.filePath(QStringLiteral("here"));
    QDir().mkpath(here);
    ASSERT_TRUE(QFile::link(kRecorder, here + QStringLiteral("/here-editor")));
    QDir::setCurrent(here);
    qputenv("PATH", ".::relative");
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{QStringLiteral("--editor"), QStringLiteral("no-such-editor %f")},
         resources.LoadString(IDS_EDITOR_NOT_FOUND).arg(QStringLiteral("no-such-editor"))},
        // The current folder is never searched, whatever PATH says.
        {{QStringLiteral("--editor"), QStringLiteral("here-editor %f")},
         resources.LoadString(IDS_EDITOR_NOT_FOUND).arg(QStringLiteral("here-editor"))},
        {{QStringLiteral("--editor"), QStringLiteral("/no/such/editor")},
         resources.LoadString(IDS_EDITOR_NOT_FOUND).arg(QStringLiteral("/no/such/editor"))},
        {{QStringLiteral("--editor"), QStringLiteral("\"%1\"").arg(notExecutable)},
         resources.LoadString(IDS_EDITOR_START_FAILED).arg(notExecutable, QString())},
        {{QStringLiteral("--editor"), QStringLiteral("   ")}, resources.LoadString(IDS_EDITOR_NOT_CHOSEN)},
        {{}, resources.LoadString(IDS_EDITOR_NOT_CHOSEN)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Start(c.arguments + QStringList(m_scenery)));
        Frame()->GetEditorLink().ShowEditorLine(6);
        const CMapPlacement placement = View()->GetPlacement();
        PressKey(Qt::Key_E, Qt::ControlModifier);
        // The failed start's reason follows the program's name.
        const QString expected = c.message.endsWith(QStringLiteral("()")) ? c.message.chopped(2) : c.message;
        EXPECT_TRUE(Pane(0).startsWith(expected))
            << Pane(0).toStdString() << " for " << c.arguments.join(' ').toStdString();
        EXPECT_EQ(Pane(3), QStringLiteral("6"));
        EXPECT_EQ(View()->GetPlacement().m_originLat, placement.m_originLat);
        EXPECT_EQ(View()->GetPlacement().m_originLon, placement.m_originLon);
        EXPECT_EQ(View()->GetPlacement().m_metresPerPixel, placement.m_metresPerPixel);
    }
    EXPECT_FALSE(QFile::exists(m_records));
}

TEST_F(OpenInEditorTest, TheSettingsDialogListsTheEditorsOnPathAndSavesTheChoice)
{
    PutRecorderOnPath({QStringLiteral("kate"), QStringLiteral("gedit")});
    ASSERT_TRUE(Start({m_scenery}));
    Frame()->GetEditorLink().ShowEditorLine(6);

    AnswerNextModal<CEditorSettingsDlg>([](CEditorSettingsDlg* dialog) {
        auto* editor = dialog->findChild<QComboBox*>();
        auto* command = dialog->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QStringList listed;
        for (int index = 0; index < editor->count(); ++index)
            listed += editor->itemText(index);
        EXPECT_EQ(listed,
                  QStringList({QStringLiteral("Kate"), QStringLiteral("gedit"), QStringLiteral("その他のｺﾏﾝﾄﾞ")}));
        EXPECT_EQ(editor->currentIndex(), 2);
        QTest::keyClick(editor, Qt::Key_Home);
        EXPECT_EQ(command->text(), QStringLiteral("kate --line %l --column %c %f"));
        QTest::keyClick(command, Qt::Key_Return);
    });
    Action(ID_VIEW_EDITOR_SETTINGS)->trigger();
    PressKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(Records(1).size(), 1u);
    EXPECT_EQ(Records(1)[0].arguments,
              QStringList({QStringLiteral("--line"), QStringLiteral("6"), QStringLiteral("--column"),
                           QStringLiteral("1"), m_scenery}));

    // A command of the user's own: the list shows it as such.
    AnswerNextModal<CEditorSettingsDlg>([](CEditorSettingsDlg* dialog) {
        auto* editor = dialog->findChild<QComboBox*>();
        auto* command = dialog->findChild<QLineEdit*>();
        EXPECT_EQ(editor->currentIndex(), 0);
        command->selectAll();
        QTest::keyClicks(command, QStringLiteral("gedit %f:%l"));
        EXPECT_EQ(editor->currentIndex(), 2);
        QTest::keyClick(command, Qt::Key_Return);
    });
    Action(ID_VIEW_EDITOR_SETTINGS)->trigger();
    PressKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(Records(2).size(), 2u);
    EXPECT_EQ(Records(2)[1].arguments, QStringList(m_scenery + QStringLiteral(":6")));

    // The choice is in the settings for the next run.
    m_app.reset();
    EXPECT_EQ(Profile().value(QStringLiteral("Settings/EditorCommand")).toString(), QStringLiteral("gedit %f:%l"));
}

// An editor that ends at once with a failure is told in pane 0: how it ended
// and the first line it wrote on its error stream, in its visible form.
TEST_F(OpenInEditorTest, AnEditorThatFailsAtOnceIsToldInPaneZero)
{
    const struct {
        const char* command;
        QString told;
    } cases[] = {
        {R"(/bin/sh -c 'printf "emacsclient: no server\033]0;T\a\tnow\nsecond line\n" >&2; exit 3')",
         QStringLiteral(
             "ｴﾃﾞｨﾀ /bin/sh がすぐに終了しました (終了ｽﾃｰﾀｽ 3): emacsclient: no server\\x1b]0;T\\x07\\tnow")},
        {R"(/bin/sh -c 'kill -9 $$')", QStringLiteral("ｴﾃﾞｨﾀ /bin/sh がすぐに終了しました (ｼｸﾞﾅﾙ 9)")},
        {"/bin/false", QStringLiteral("ｴﾃﾞｨﾀ /bin/false がすぐに終了しました (終了ｽﾃｰﾀｽ 1)")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Start({QStringLiteral("--editor"), QString::fromUtf8(c.command), m_scenery}));
        Frame()->GetEditorLink().ShowEditorLine(6);
        PressKey(Qt::Key_E, Qt::ControlModifier);
        EXPECT_TRUE(WaitUntil("pane 0", c.told, [this] { return Pane(0); })) << c.command;
    }
}

// A command whose quote is not closed, or that ends with a backslash, is refused
// where it is given and where Ctrl+E would start it.
TEST_F(OpenInEditorTest, ACommandThatCannotBeSplitIsRefused)
{
    const ProgramRun run = RunDaltrix(m_scratch.path(),
                                      {QStringLiteral("--editor"), QStringLiteral("ed \"+%l"), m_scenery});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "daltrix: --editor: the command has a \" that is not closed\n");

    ASSERT_TRUE(Start({m_scenery}));
    Profile().setValue(QStringLiteral("Settings/EditorCommand"), QStringLiteral("ed '+%l"));
    Frame()->GetEditorLink().ShowEditorLine(6);
    PressKey(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Pane(0), QStringLiteral("ｴﾃﾞｨﾀのｺﾏﾝﾄﾞの ' が閉じていません"));

    AnswerNextModal<CEditorSettingsDlg>([](CEditorSettingsDlg* dialog) {
        auto* command = dialog->findChild<QLineEdit*>();
        auto* ok = dialog->findChild<QDialogButtonBox*>()->buttons().at(0);
        const auto shown = [dialog] {
            QStringList texts;
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->isVisible())
                    texts += label->text();
            }
            return texts;
        };
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(shown().contains(QStringLiteral("ｴﾃﾞｨﾀのｺﾏﾝﾄﾞの ' が閉じていません")));
        command->setText(QStringLiteral("ed +%l \\"));
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(shown().contains(QStringLiteral("ｴﾃﾞｨﾀのｺﾏﾝﾄﾞが \\ で終わっています")));
        QTest::keyClick(command, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        command->setText(QStringLiteral("emacsclient -a \"\" -n +%l:%c %f"));
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_FALSE(shown().contains(QStringLiteral("ｴﾃﾞｨﾀのｺﾏﾝﾄﾞが \\ で終わっています")));
        dialog->reject();
    });
    Action(ID_VIEW_EDITOR_SETTINGS)->trigger();
}

// After the long line the window tells and takes the editor's lines: the status
// bar, Ctrl+G's range, its field and its line, and the copied daltrix-render
// command, which selects the same block.
TEST_F(OpenInEditorTest, TheWindowTellsAndTakesTheEditorsLines)
{
    ASSERT_TRUE(Start({m_scenery}));
    const auto goToLine = [&](const QString& typed) {
        AnswerNextModal<CGoToLineDlg>([&](CGoToLineDlg* dialog) {
            // The file has 8 lines in an editor, 10 for the reader.
            EXPECT_EQ(dialog->findChild<QLabel*>()->text(), QStringLiteral("行番号(&L) (1 - 8):"));
            auto* field = dialog->findChild<QLineEdit*>();
            EXPECT_EQ(field->text(), Pane(3) == QString() ? QString() : Pane(3));
            field->setText(typed);
            QTest::keyClick(field, Qt::Key_Return);
        });
        PressKey(Qt::Key_G, Qt::ControlModifier);
    };
    goToLine(QStringLiteral("7"));
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
    goToLine(QStringLiteral("5"));
    EXPECT_EQ(Pane(3), QStringLiteral("3"));
    goToLine(QStringLiteral("8"));
    EXPECT_EQ(Pane(3), QStringLiteral("6"));
    EXPECT_EQ(Doc()->GetSelectedLine(), 8);

    Action(ID_FILE_COPY_RENDER_COMMAND)->trigger();
    const QString command = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(command.contains(QStringLiteral(" --select-line 6 "))) << command.toStdString();
    const ProgramRun render = RunProgram(
        m_scratch.path(), QStringLiteral(DALTRIX_RENDER_FOLDER "/daltrix-render"),
        {QStringLiteral("--select-line"), QStringLiteral("6"), QStringLiteral("-o"), QStringLiteral("-"), m_scenery});
    EXPECT_EQ(render.status, 0) << render.err.toStdString();
    // The JSON counts the reader's lines.
    EXPECT_TRUE(render.out.contains("\"selectedLine\":8")) << render.out.left(200).toStdString();
}

} // namespace
