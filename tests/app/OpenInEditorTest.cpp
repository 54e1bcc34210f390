#include <gtest/gtest.h>

#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QTreeWidget>
#include <cmath>

#include "DaltrixIds.h"
#include "DaltrixResources.h"
#include "EditorLinkFixture.h"
#include "EditorRecords.h"
#include "EditorSettingsDlg.h"
#include "FrameworkIds.h"
#include "Geo.h"
#include "ProblemsPane.h"
#include "Resources.h"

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
        // The old value has to be read before the next line overwrites it, since TearDown puts it
        // back. The recorder inherits the variable from the program under test, so it must be set
        // before any editor starts.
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

    // The records once there are that many, or those there are after ten seconds.
    std::vector<EditorRecord> Records(std::size_t count) const
    {
        // The editor is a separate process, so its record turns up some time after the key press.
        // Running out of time is not reported here: the caller's check of the size fails instead,
        // and it also catches a surplus record that has arrived by then.
        static_cast<void>(QTest::qWaitFor([&] { return ReadEditorRecords(m_records).size() >= count; }, 10000));
        return ReadEditorRecords(m_records);
    }

    // A folder on PATH alone, whose programs of these names are the recorder.
    void PutRecorderOnPath(const QStringList& names)
    {
        const QString bin = m_scratch.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        // A failed ASSERT leaves only this helper, not the test that called it.
        for (const QString& name : names)
            ASSERT_TRUE(QFile::link(kRecorder, bin + QLatin1Char('/') + name));
        // Replacing PATH instead of adding to it keeps editors installed on the machine out of the
        // settings dialog's list and out of the search for a program.
        qputenv("PATH", QFile::encodeName(bin));
    }

    // Each start adds a record, so index 0 is the first start of the test and the size is the
    // number of starts so far.
    QString m_records;
    QByteArray m_oldRecords;
    QString m_scenery;
};

// With a row of the problems pane chosen, Ctrl+E opens the editor at that
// problem's line and column, even with no block selected.
TEST_F(OpenInEditorTest, CtrlEInTheProblemsPaneOpensTheEditorAtTheProblem)
{
    const QString scenery = WriteFile(QStringLiteral("maps/problem.txt"),
                                      "RefPoint N1d0m0s E1d0m0s 0 1\nMoveTo 0 0 0\nDrawTo 1 0 1\nDrawTo x 0 1\n");
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("--goto %f:%l:%c")), scenery}));
    CProblemsPane* pane = Frame()->GetProblemsPane();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->isVisible() && pane->RowCount() == 1; }, 10000));
    // With no block selected, the line and column can come only from the row clicked below.
    ASSERT_EQ(Doc()->GetSelected(), nullptr);
    auto* list = pane->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    QTreeWidgetItem* row = list->topLevelItem(0);
    // The list's viewport takes the mouse events, and visualItemRect gives its rectangle in
    // viewport coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    ASSERT_TRUE(list->hasFocus());

    PressKey(Qt::Key_E, Qt::ControlModifier);
    const auto records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    // The word that is no number, 'x', stands at column 8 of line 4.
    EXPECT_EQ(records[0].arguments, QStringList({QStringLiteral("--goto"), scenery + QStringLiteral(":4:8")}));
}

TEST_F(OpenInEditorTest, CtrlEHandsTheEditorTheBlocksLineAsTheEditorCountsIt)
{
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("--goto %f:%l:%c")), m_scenery}));
    Frame()->ShowEditorLine(7);
    // The reader counts the long line as three.
    ASSERT_EQ(Pane(3), QStringLiteral("8"));
    // The state of the action is checked only after the event loop has gone idle, so the test does
    // not rely on its being updated the moment the selection changes.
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
    // This command has no %f, so the file's path is expected as an extra last argument.
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("+%l")), m_scenery}));
    LetEventLoopIdle();
    EXPECT_FALSE(Action(ID_VIEW_OPEN_IN_EDITOR)->isEnabled());
    // If this key press started the editor, its record would come first and upset the count or the
    // arguments checked below.
    PressKey(Qt::Key_E, Qt::ControlModifier);

    // The one start that follows is the only one.
    Frame()->ShowEditorLine(3);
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
    // Hiding the pane does not resize the map at once. The test waits until the view is taller
    // than this, so that the pixel worked out below fits the final layout.
    const int withPane = View()->height();
    Frame()->GetProblemsPane()->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return View()->height() > withPane; }, 5000));
    // Block 2 selected and in the middle, 2 m to a pixel: block 1 is 46 px north.
    Frame()->ShowEditorLine(6);
    View()->ZoomAt(View()->width() / 2, View()->height() / 2, 2.0);
    // The program starts in zoom mode, where a click zooms the map, so the test switches to select
    // mode, which is mode 0.
    Frame()->OnCommand(ID_ZOOM_MODE);
    ASSERT_EQ(View()->GetZoomMode(), 0);
    double x = 0.0;
    double y = 0.0;
    View()->GetPlacement().GeoToPixel((35.0 + 40.0 / 60.0 + 13.0 / 3600.0) * geo::kDegreesToRadians,
                                      (139.0 + 45.0 / 60.0 + 10.0 / 3600.0) * geo::kDegreesToRadians, x, y);
    // Rounding down keeps a point just outside the view outside: -0.5 becomes -1 and fails the
    // check below, while a plain cast would make it 0 and let it pass.
    const QPoint blockOne(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    ASSERT_TRUE(View()->rect().contains(blockOne));

    QTest::mouseDClick(View(), Qt::LeftButton, {}, blockOne);
    EXPECT_EQ(Pane(3), QStringLiteral("5"));
    const auto records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].arguments, QStringList({QStringLiteral("+3"), m_scenery}));
}

// Each name holds something that a shell, the splitting of the command or the filling in of %f and
// %l could change. The path must arrive whole both inside a longer argument and alone, and a %f
// within a name must not be filled in again.
TEST_F(OpenInEditorTest, HostileNamesReachTheEditorAsOneUnchangedArgument)
{
    const QStringList names = {
        QStringLiteral("with space.txt"), QStringLiteral("quote\"d 'single'.txt"),
        QStringLiteral("semi;colon.txt"), QStringLiteral("$(touch pwned).txt"),
        QStringLiteral("-leading.txt"),   QStringLiteral("back\\slash `tick`.txt"),
        QStringLiteral("new\nline.txt"),  QStringLiteral("percent %f %l %%.txt"),
        QStringLiteral("名前.txt"),
    };
    // Should a shell ever run the touch in one of the names, its file would land in this folder,
    // which the search at the end walks through.
    QDir::setCurrent(m_scratch.path());
    ASSERT_TRUE(Start({QStringLiteral("--editor"), Recorder(QStringLiteral("--goto %f:%l %f"))}));
    std::size_t started = 0;
    for (const QString& name : names) {
        const QString path = WriteFile(QStringLiteral("hostile/") + name, kLongLineScenery);
        ASSERT_NE(m_app->OpenDocumentFile(path), nullptr) << name.toStdString();
        Frame()->ShowEditorLine(6);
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
    Frame()->ShowEditorLine(6);
    PressKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(Records(1).size(), 1u);
    EXPECT_EQ(Records(1)[0].arguments, QStringList({QStringLiteral("+6"), m_scenery}));

    // Without a command of its own, the program drives the editor VISUAL names.
    qputenv("VISUAL", "gedit --standalone");
    ASSERT_TRUE(Start({m_scenery}));
    Frame()->ShowEditorLine(6);
    PressKey(Qt::Key_E, Qt::ControlModifier);
    const auto records = Records(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].arguments, QStringList({m_scenery, QStringLiteral("+6:1")}));
}

TEST_F(OpenInEditorTest, AnEditorThatDoesNotStartLeavesTheMapAndPaneZeroSaysWhy)
{
    // The expected messages are put together before the first start, so they are taken from the
    // resources directly and not from a running program.
    const CResources& resources = DaltrixResources();
    const QString notExecutable = WriteFile(QStringLiteral("not-executable"), "#!/bin/sh\n");
    const QString here = m_scratch.filePath(QStringLiteral("here"));
    QDir().mkpath(here);
    ASSERT_TRUE(QFile::link(kRecorder, here + QStringLiteral("/here-editor")));
    QDir::setCurrent(here);
    // All three entries are relative: the dot, the empty one between the colons, which by
    // convention means the current folder, and a plain name. The link here-editor does lie in the
    // current folder, so finding it would show that one of them was searched.
    qputenv("PATH", ".::relative");
    // The cases cover a name not found, a path that does not exist, a file that cannot be run, and
    // no choice at all. A command of nothing but spaces counts as no choice, the same as leaving
    // the option out.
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
        Frame()->ShowEditorLine(6);
        // This is a copy taken before the key press, so the comparisons below show whether the
        // failed start moved or zoomed the map.
        const CMapPlacement placement = View()->GetPlacement();
        PressKey(Qt::Key_E, Qt::ControlModifier);
        // The failed start's reason follows the program's name.
        const QString expected = c.message.endsWith(QStringLiteral("()")) ? c.message.chopped(2) : c.message;
        EXPECT_TRUE(Pane(0).startsWith(expected))
            << Pane(0).toStdString() << " for " << c.arguments.join(' ').toStdString();
        EXPECT_EQ(Pane(3), QStringLiteral("8"));
        EXPECT_EQ(View()->GetPlacement().m_originLat, placement.m_originLat);
        EXPECT_EQ(View()->GetPlacement().m_originLon, placement.m_originLon);
        EXPECT_EQ(View()->GetPlacement().m_metresPerPixel, placement.m_metresPerPixel);
    }
    // Checked once after all the cases: a single start of the recorder in any of them would have
    // left this file behind.
    EXPECT_FALSE(QFile::exists(m_records));
}

TEST_F(OpenInEditorTest, TheSettingsDialogListsTheEditorsOnPathAndSavesTheChoice)
{
    PutRecorderOnPath({QStringLiteral("kate"), QStringLiteral("gedit")});
    ASSERT_TRUE(Start({m_scenery}));
    Frame()->ShowEditorLine(6);

    // The answer is set up before the action is triggered, because the modal dialog holds up the
    // test until something closes it.
    AnswerNextModal<CEditorSettingsDlg>([](CEditorSettingsDlg* dialog) {
        auto* editor = dialog->findChild<QComboBox*>();
        auto* command = dialog->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QStringList listed;
        for (int index = 0; index < editor->count(); ++index)
            listed += editor->itemText(index);
        EXPECT_EQ(listed,
                  QStringList({QStringLiteral("Kate"), QStringLiteral("gedit"), QStringLiteral("その他のｺﾏﾝﾄﾞ")}));
        // No command has been chosen yet, so the last entry, for a command of the user's own, is
        // current. Home moves to the first entry, and the command field follows with that editor's
        // template.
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
        // The dialog recognises the saved command as the first editor's template. Typing over it
        // with one that matches no listed template moves the list to the last entry, even though
        // the command still begins with gedit.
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

} // namespace
