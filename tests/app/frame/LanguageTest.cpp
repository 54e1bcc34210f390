/*
 * Checks how the interface language is picked, shown and remembered. ChooseLanguage is tested by
 * itself first, over a table of inputs; then a fixture starts the whole application once per
 * language, gathers texts from several widgets into one struct and compares them with literals.
 * Further tests choose a language through the menu entry and read the stored key back, make the
 * settings impossible to store, and run the program as a separate process to read its output. The
 * fixture's tests share the application's own settings, so each start there comes after they have
 * been cleared.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <optional>

#include "app/frame/DaltrixApp.h"
#include "app/frame/LanguageChoice.h"
#include "app/frame/LayerCommands.h"
#include "app/frame/LayersPane.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ProblemsPane.h"
#include "model/scenery/ReadProblems.h"
#include "res/DaltrixIds.h"
#include "tests/support/AppTestSupport.h"

namespace {

// The interface languages as Qt gives them for the environment's locale.
TEST(LanguageChoiceTest, TheRunsSwitchThenTheKeptChoiceThenTheUsersLanguages)
{
    const QStringList english{QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en")};
    const QStringList japanese{QStringLiteral("ja-JP"), QStringLiteral("ja-Jpan-JP"), QStringLiteral("ja")};
    const QStringList french{QStringLiteral("fr-FR"), QStringLiteral("fr")};
    const struct {
        // No value means the switch was not given. A value that names no known language falls
        // through to the later sources: "english" with Japanese user languages gives ja, not en.
        std::optional<QString> forThisRun;
        // Empty stands for nothing kept: the loop then skips KeepLanguage, so the profile holds no
        // choice at all. An unknown kept value such as "xx" is passed over in the same way.
        QString kept;
        // In order of preference. An empty list, C and POSIX give ja, whereas French, a real
        // language that is not on offer, gives en.
        QStringList uiLanguages;
        QString chosen;
    } cases[] = {
        {std::nullopt, {}, english, QStringLiteral("en")},
        {std::nullopt, {}, japanese, QStringLiteral("ja")},
        {std::nullopt, {}, {QStringLiteral("C")}, QStringLiteral("ja")},
        {std::nullopt, {}, {QStringLiteral("POSIX")}, QStringLiteral("ja")},
        {std::nullopt, {}, {}, QStringLiteral("ja")},
        {std::nullopt, {}, french, QStringLiteral("en")},
        // LANGUAGE=fr:ja: the first of the list that daltrix has.
        {std::nullopt, {}, french + japanese, QStringLiteral("ja")},
        {std::nullopt, QStringLiteral("en"), japanese, QStringLiteral("en")},
        {std::nullopt, QStringLiteral("xx"), japanese, QStringLiteral("ja")},
        {QStringLiteral("ja"), QStringLiteral("en"), english, QStringLiteral("ja")},
        {QStringLiteral("en"), {}, {QStringLiteral("C")}, QStringLiteral("en")},
        {QStringLiteral("english"), {}, japanese, QStringLiteral("ja")},
    };
    const QTemporaryDir folder;
    for (const auto& testCase : cases) {
        QSettings profile(folder.filePath(QStringLiteral("daltrix.conf")), QSettings::IniFormat);
        // Every case reopens the same file, so an earlier choice has to go. Otherwise the "en"
        // kept for the run's switch "ja" would still be there in the last case and turn its
        // expected ja into en.
        profile.clear();
        if (!testCase.kept.isEmpty())
            KeepLanguage(profile, testCase.kept);
        EXPECT_EQ(ChooseLanguage(testCase.forThisRun, &profile, testCase.uiLanguages), testCase.chosen)
            << testCase.forThisRun.value_or(QStringLiteral("-")).toStdString() << " " << testCase.kept.toStdString()
            << " " << testCase.uiLanguages.join(QLatin1Char(':')).toStdString();
    }
    // A null profile is allowed and counts as nothing kept, so the user's languages decide.
    EXPECT_EQ(ChooseLanguage(std::nullopt, nullptr, english), QStringLiteral("en"));
}

// What the window shows in a language: the menus, status pane 0, a problem's
// row, the status of a layer without georeferencing and the buttons of Qt's
// own open dialog.
struct CShownTexts {
    QStringList menus;
    QString pane;
    QStringList problemRow;
    QString layerStatus;
    QString openButton;
    QString cancelButton;
};

class LanguageTest : public testing::Test {
protected:
    // Starts a fresh application in the given language and reads the texts while it is up. The
    // problem and the layer are handed straight to the panes, so no scenery file has to be opened.
    CShownTexts StartAndRead(const char* language)
    {
        ClearSettings();
        // make_unique builds the new application before the assignment would destroy the old one;
        // without this reset two would exist at the same time.
        m_app.reset();
        m_app = std::make_unique<CDaltrixApp>(std::vector<std::string>{"daltrix", "--language", language});
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(m_app->InitInstance());
        auto* frame = static_cast<CMainFrame*>(m_app->GetMainWnd());
        CShownTexts shown;
        for (QAction* menu : frame->menuBar()->actions())
            shown.menus.append(menu->text());
        shown.pane = frame->GetStatusBar().GetPaneText(0);
        CReadProblems problems;
        problems.Add({.line = 7, .kind = ProblemKind::EmptyBlock});
        frame->GetProblemsPane()->ShowProblems(problems);
        const QTreeWidgetItem* row = frame->GetProblemsPane()->findChild<QTreeWidget*>()->topLevelItem(0);
        for (int column = 0; column < row->columnCount(); ++column)
            shown.problemRow.append(row->text(column));
        // A picture with no place on the ground.
        const QString picture = m_folder.filePath(QStringLiteral("plain.png"));
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        frame->GetLayerCommands().AddLayers({picture});
        const QTreeWidgetItem* layer = frame->GetLayersPane()->findChild<QTreeWidget*>()->topLevelItem(0);
        // The temporary folder has another name on each run, so the path is replaced by a fixed
        // word before the comparison. If the layer got no row, the empty text fails the comparison
        // instead of a null item being read.
        shown.layerStatus = layer ? layer->text(2).replace(picture, QStringLiteral("PATH")) : QString();
        QFileDialog dialog(frame);
        // A native dialog would bring the platform's own buttons; only Qt's widget dialog has the
        // button box searched for below. The dialog is never shown, as its texts can be read
        // without that.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        shown.openButton = buttons->button(QDialogButtonBox::Open)->text();
        shown.cancelButton = buttons->button(QDialogButtonBox::Cancel)->text();
        return shown;
    }

    // Declared before the application and so destroyed after it: the picture stays on disk for as
    // long as a layer may refer to it.
    QTemporaryDir m_folder;
    std::unique_ptr<CDaltrixApp> m_app;
};

// One language after the other in one run, as LoadDaltrixLanguage loads each in
// place of the one before.
TEST_F(LanguageTest, TheLanguageReachesTheMenusThePanesAndQtsDialogs)
{
    const CShownTexts english{
        {QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Help")},
        QStringLiteral("Ready"),
        {QStringLiteral("7"), QString(), QStringLiteral("empty-block"), QStringLiteral("this block draws nothing")},
        QStringLiteral("PATH: it has no georeferencing"),
        QStringLiteral("&Open"),
        QStringLiteral("Cancel")};
    const CShownTexts japanese{
        {QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("表示(&V)"), QStringLiteral("ﾍﾙﾌﾟ(&H)")},
        QStringLiteral("ﾚﾃﾞｨ"),
        {QStringLiteral("7"), QString(), QStringLiteral("空のﾌﾞﾛｯｸ"), QStringLiteral("このﾌﾞﾛｯｸは何も描画しません")},
        QStringLiteral("PATH: 地理参照がありません"),
        QStringLiteral("開く(&O)"),
        QStringLiteral("キャンセル")};
    // English comes a second time after Japanese, to show that nothing of the Japanese texts stays
    // behind when the language changes back.
    const struct {
        const char* language;
        const CShownTexts& shown;
    } cases[] = {{"en", english}, {"ja", japanese}, {"en", english}};
    for (const auto& testCase : cases) {
        const CShownTexts shown = StartAndRead(testCase.language);
        EXPECT_EQ(shown.menus, testCase.shown.menus) << testCase.language;
        EXPECT_EQ(shown.pane, testCase.shown.pane) << testCase.language;
        EXPECT_EQ(shown.problemRow, testCase.shown.problemRow) << testCase.language;
        EXPECT_EQ(shown.layerStatus, testCase.shown.layerStatus) << testCase.language;
        EXPECT_EQ(shown.openButton, testCase.shown.openButton) << testCase.language;
        EXPECT_EQ(shown.cancelButton, testCase.shown.cancelButton) << testCase.language;
    }
}

// View > Language keeps the language chosen for the runs to come; this run
// keeps its own.
TEST_F(LanguageTest, TheLanguageEntryKeepsTheChoiceForTheNextStart)
{
    StartAndRead("ja");
    // Set up before the trigger below, since the modal dialog holds up that call until it is
    // answered.
    AnswerNextModal<QInputDialog>([](QInputDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("言語"));
        EXPECT_EQ(dialog->comboBoxItems(), (QStringList{QStringLiteral("日本語"), QStringLiteral("English")}));
        EXPECT_EQ(dialog->textValue(), QStringLiteral("日本語"));
        dialog->setTextValue(QStringLiteral("English"));
        // The notice only comes up once the first dialog is accepted, so its answer has to be in
        // place before dialog->accept().
        AnswerNextModal<QMessageBox>([](QMessageBox* notice) {
            EXPECT_EQ(notice->text(), QStringLiteral("選んだ言語は次に daltrix を起動したときから使われます。"));
            notice->accept();
        });
        dialog->accept();
    });
    m_app->GetMainWnd()->GetCommandAction(ID_VIEW_LANGUAGE)->trigger();
    EXPECT_EQ(m_app->GetMainWnd()->menuBar()->actions().at(0)->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    // The application is gone before the settings are read, so the check sees what the next start
    // would find. The stored value is the code en, not the label English from the list.
    m_app.reset();
    EXPECT_EQ(Profile().value(QStringLiteral("Settings/Language")).toString(), QStringLiteral("en"));
}

// Where the settings cannot be kept, nor can the choice.
TEST_F(LanguageTest, TheLanguageEntryWaitsForSettingsThatCanBeKept)
{
    ClearSettings();
    const QString settings = Profile().fileName();
    // A directory with the settings file's own name takes its place, so no file can be written
    // there. mkpath fails if a regular file already has that name, hence the settings are cleared
    // first.
    ASSERT_TRUE(QDir().mkpath(settings));
    m_app = std::make_unique<CDaltrixApp>(std::vector<std::string>{"daltrix"});
    ASSERT_TRUE(m_app->InitInstance());
    QMenu* view = m_app->GetMainWnd()->menuBar()->actions().at(1)->menu();
    // Stands in for opening the menu, so that whatever updates the entries at that moment has run
    // before the entry's state is read.
    emit view->aboutToShow();
    EXPECT_FALSE(m_app->GetMainWnd()->GetCommandAction(ID_VIEW_LANGUAGE)->isEnabled());
    m_app.reset();
    // Removed only after the application has ended, so that later tests can have a settings file
    // at this path again.
    QDir(settings).removeRecursively();
}

// A language daltrix does not have is told and left alone.
TEST(LanguageSwitchTest, AnUnknownLanguageIsToldAndTheRunGoesOn)
{
    const QTemporaryDir home;
    // With --version the process answers and ends by itself. Status 0 and the usual output line
    // show that the unknown fr did not stop the run.
    const ProgramRun run = RunDaltrix(
        home.path(), {QStringLiteral("--language"), QStringLiteral("fr"), QStringLiteral("--version")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("daltrix ")) << run.out.toStdString();
    // The error output is compared whole, so a second message would fail the test too.
    EXPECT_EQ(run.err,
              "daltrix: --language takes one of ja, en, not \"fr\": the language is chosen as "
              "without it\n");
}

} // namespace
