#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/frame/PictureCommands.h"
#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/SingleDocTemplate.h"
#include "map/ScaleBar.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/ScratchFile.h"
#include "view/DaltrixView.h"

namespace {

// A harbour of a few hundred metres: two quays and a pier, its corner declared
// at latitude and longitude 0.
constexpr const char* kHarbour = "MaxNorth N0d0m0s\nMinEast E0d0m0s\n"
                                 "RefPoint N0d0m5s E0d0m5s 0 1.0\nMoveTo 0 0 0\nDrawTo 400 0 0\nDrawTo 400 0 -300\n"
                                 "RefPoint N0d0m2s E0d0m8s 0 1.0\nMoveTo 0 0 0\nDrawTo 0 0 -150\n";

const QColor kMeasureColour(0, 112, 255);

// The program with the harbour open, its window active, so that keys reach it.
class MapToolsTest : public StartedAppTest {
protected:
    void SetUp() override
    {
        StartedAppTest::SetUp();
        ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(m_file.Path())), nullptr);
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
        View()->setFocus();
    }

    CDaltrixView* View() const { return static_cast<CDaltrixView*>(m_frame->GetActiveView()); }
    CDaltrixDoc* Doc() const { return static_cast<CDaltrixDoc*>(m_app.GetDocTemplate()->GetDocument()); }
    // The key comes after what came before it has been handled, as a user's does.
    void Press(QKeySequence key)
    {
        LetEventLoopIdle();
        QTest::keySequence(m_frame, key);
    }
    QString Folder() const { return QString::fromStdString(m_file.Folder().string()); }

    ScratchFile m_file{kHarbour, "harbour.txt"};
};

TEST_F(MapToolsTest, CtrlCAndCtrlInsertCopyThePositionThePanesShow)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // No position shown yet: nothing to copy.
    EXPECT_FALSE(Action(ID_EDIT_COPY)->isEnabled());
    Press(QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // A move to where the pointer already is would be no move.
    QTest::mouseMove(View(), {5, 5});
    QTest::mouseMove(View(), {1, 1});
    LetEventLoopIdle();
    EXPECT_TRUE(Action(ID_EDIT_COPY)->isEnabled());
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}) {
        QGuiApplication::clipboard()->clear();
        Press(key);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("S0d0m32.400s E0d0m32.400s"))
            << key.toString().toStdString();
        EXPECT_EQ(Pane(0), QStringLiteral("位置をｺﾋﾟｰしました: S0d0m32.400s E0d0m32.400s"));
    }

    // The map moved under the pointer at rest: what is copied is what now lies
    // under it, and the panes say so too.
    QTest::keyClick(View(), Qt::Key_Minus);
    Press(QKeySequence(Qt::CTRL | Qt::Key_C));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_NE(copied, QStringLiteral("S0d0m32.400s E0d0m32.400s"));
    EXPECT_EQ(copied, Pane(1) + QLatin1Char(' ') + Pane(2));
}

TEST_F(MapToolsTest, MeasureModeByKeyButtonAndMenuTellsLengthsAndBearingInPaneZero)
{
    // 100 pixels of 1000 metres each due east, a hair south of the equator; then
    // 60 east and 80 south, 100 pixels again, to the south-east.
    QTest::keyClick(m_frame->windowHandle(), Qt::Key_M);
    ASSERT_TRUE(View()->IsMeasuring());
    EXPECT_TRUE(Button(ID_VIEW_MEASURE)->isChecked());
    EXPECT_EQ(Pane(0), QStringLiteral("計測: 左ｸﾘｯｸで点を置きます。右ｸﾘｯｸか Esc で線を終了"));
    QTest::mouseClick(View(), Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(Pane(0), QStringLiteral("計測: 次の点を左ｸﾘｯｸ。右ｸﾘｯｸか Esc で線を終了"));
    QTest::mouseClick(View(), Qt::LeftButton, {}, {101, 1});
    EXPECT_EQ(Pane(0), QStringLiteral("計測: 合計 100 km  最後の区間 100 km  方位 90.0°"));
    QTest::mouseClick(View(), Qt::LeftButton, {}, {161, 81});
    EXPECT_EQ(Pane(0), QStringLiteral("計測: 合計 200 km  最後の区間 100 km  方位 143.1°"));
    QTest::keyClick(View(), Qt::Key_Escape);
    QTest::mouseClick(View(), Qt::LeftButton, {}, {300, 300});
    EXPECT_EQ(View()->GetMeasureLine().Points().size(), 1u);

    // The button leaves measure mode, and the zoom mode it left is back.
    QTest::mouseClick(Button(ID_VIEW_MEASURE), Qt::LeftButton);
    EXPECT_FALSE(View()->IsMeasuring());
    EXPECT_FALSE(Button(ID_VIEW_MEASURE)->isChecked());
    EXPECT_FALSE(Pane(0).startsWith(QStringLiteral("計測:"))) << Pane(0).toStdString();
    EXPECT_EQ(View()->GetZoomMode(), 1);
    // The menu entry starts it again.
    Action(ID_VIEW_MEASURE)->trigger();
    EXPECT_TRUE(View()->IsMeasuring());
    EXPECT_TRUE(Action(ID_VIEW_MEASURE)->isChecked());
}

TEST_F(MapToolsTest, AltLeftAndAltRightStepBackAndForward)
{
    const CMapPlacement opened = View()->GetPlacement();
    // A click is the first step of the fresh window's history, and no command
    // has run since: Alt+Left steps back from it all the same.
    QTest::mouseClick(View(), Qt::LeftButton, {}, {200, 100});
    Press(QKeySequence(Qt::ALT | Qt::Key_Left));
    ASSERT_EQ(View()->GetPlacement(), opened);

    QTest::keyClick(View(), Qt::Key_Home);
    const CMapPlacement whole = View()->GetPlacement();
    QTest::mouseClick(View(), Qt::LeftButton, {}, {200, 100});
    const CMapPlacement zoomed = View()->GetPlacement();

    Press(QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(View()->GetPlacement(), whole);
    Press(QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(View()->GetPlacement(), opened);
    EXPECT_FALSE(Action(ID_VIEW_BACK)->isEnabled());
    Press(QKeySequence(Qt::ALT | Qt::Key_Right));
    Press(QKeySequence(Qt::ALT | Qt::Key_Right));
    EXPECT_EQ(View()->GetPlacement(), zoomed);
    EXPECT_FALSE(Action(ID_VIEW_FORWARD)->isEnabled());
    QTest::mouseClick(View(), Qt::BackButton, {}, {10, 10});
    EXPECT_EQ(View()->GetPlacement(), whole);

    // Reading the file again keeps the history; opening another starts anew.
    m_frame->OnCommand(ID_VIEW_RELOAD);
    EXPECT_TRUE(Action(ID_VIEW_BACK)->isEnabled());
    EXPECT_TRUE(Action(ID_VIEW_FORWARD)->isEnabled());
    const ScratchFile other(kHarbour, "other.txt");
    ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(other.Path())), nullptr);
    EXPECT_FALSE(Action(ID_VIEW_BACK)->isEnabled());
    EXPECT_FALSE(Action(ID_VIEW_FORWARD)->isEnabled());
}

// The picture is the window's map pixel for pixel, with the selection and the
// scale bar and without the measuring line; SVG and PDF come by their names.
TEST_F(MapToolsTest, SavesWhatTheMapShowsAsAPicture)
{
    QTest::keyClick(View(), Qt::Key_Home);
    QTest::mouseClick(Button(ID_ZOOM_MODE), Qt::LeftButton);
    QTest::mouseClick(View(), Qt::LeftButton, {}, {View()->width() / 2, View()->height() / 2});
    ASSERT_GT(Doc()->GetSelectedLine(), 0);
    const QImage shown = View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    View()->OnMeasureMode();
    QTest::mouseClick(View(), Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(View(), Qt::LeftButton, {}, {300, 200});
    ASSERT_NE(View()->grab().toImage().convertToFormat(QImage::Format_RGB32), shown);

    const QString png = Folder() + QStringLiteral("/view.png");
    ASSERT_TRUE(m_frame->GetPictureCommands().SaveViewPictureTo(png));
    EXPECT_EQ(Pane(0), QStringLiteral("画像を保存しました: ") + png);
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), shown);

    const struct {
        const char* name;
        QByteArray start;
    } others[] = {{"view.SVG", "<svg "}, {"view.pdf", "%PDF-"}};
    for (const auto& other : others) {
        QFile written(Folder() + QLatin1Char('/') + QLatin1String(other.name));
        ASSERT_TRUE(m_frame->GetPictureCommands().SaveViewPictureTo(written.fileName())) << other.name;
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << other.name;
        EXPECT_TRUE(written.readAll().startsWith(other.start)) << other.name;
    }
}

// The shown file is never written, under its name or any other, nor is a file
// of any but the three picture formats; a failed write leaves no file.
TEST_F(MapToolsTest, RefusesTheShownFileOtherFormatsAndTellsWhyAWriteFailed)
{
    const QString shownFile = QString::fromStdString(m_file.Path());
    const QString link = Folder() + QStringLiteral("/harbour.png");
    ASSERT_TRUE(QFile::link(shownFile, link));
    const struct {
        QString path;
        QString reason;
    } refusals[] = {
        {link, QStringLiteral("表示中のﾌｧｲﾙには上書きできません")},
        {shownFile, QStringLiteral("ﾌｧｲﾙ名の拡張子は .png, .svg, .pdf のいずれかにしてください")},
        {Folder() + QStringLiteral("/map.json"),
         QStringLiteral("ﾌｧｲﾙ名の拡張子は .png, .svg, .pdf のいずれかにしてください")},
        {Folder() + QStringLiteral("/missing/map.png"), QString()},
    };
    for (const auto& refusal : refusals) {
        QString told;
        AnswerNextModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        EXPECT_FALSE(m_frame->GetPictureCommands().SaveViewPictureTo(refusal.path)) << refusal.path.toStdString();
        EXPECT_TRUE(
            told.startsWith(QStringLiteral("画像を保存できませんでした。\n") + refusal.path + QLatin1Char('\n')))
            << told.toStdString();
        if (!refusal.reason.isEmpty()) {
            EXPECT_TRUE(told.endsWith(refusal.reason)) << told.toStdString();
        }
    }
    QFile scenery(shownFile);
    ASSERT_TRUE(scenery.open(QIODevice::ReadOnly));
    EXPECT_EQ(scenery.readAll(), QByteArray(kHarbour));
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::System).size(), 2);
}

TEST_F(MapToolsTest, TheSaveDialogOffersTheThreeFormatsAndSavesTheChosenFile)
{
    QStringList filters;
    const QString path = Folder() + QStringLiteral("/chosen.pdf");
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        ChooseFile(dialog, path);
    });
    Action(ID_FILE_SAVE_VIEW_PICTURE)->trigger();
    EXPECT_EQ(filters,
              (QStringList{QStringLiteral("PNG 画像 (*.png)"), QStringLiteral("SVG 画像 (*.svg)"),
                           QStringLiteral("PDF 文書 (*.pdf)")}));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
}

// The copied command, run by a shell, draws the picture that the window saves,
// from a folder whose name needs quoting.
TEST_F(MapToolsTest, TheCopiedRenderCommandDrawsTheSavedPicture)
{
    const std::filesystem::path folder = m_file.Folder() / "it's a map";
    std::filesystem::create_directory(folder);
    const std::filesystem::path scenery = folder / "harbour.txt";
    std::filesystem::copy_file(m_file.Path(), scenery);
    ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(scenery.string())), nullptr);
    QTest::keyClick(View(), Qt::Key_Home);
    QTest::keyClick(View(), Qt::Key_Plus);
    QTest::keyClick(View(), Qt::Key_Left);
    m_frame->OnCommand(ID_ZOOM_MODE);
    QTest::mouseClick(View(), Qt::LeftButton, {}, {View()->width() / 2 + 50, View()->height() / 2});
    ASSERT_GT(Doc()->GetSelectedLine(), 0);

    Action(ID_FILE_COPY_RENDER_COMMAND)->trigger();
    const QString command = QGuiApplication::clipboard()->text();
    EXPECT_EQ(Pane(0), QStringLiteral("daltrix-render のｺﾏﾝﾄﾞ行をｺﾋﾟｰしました"));
    EXPECT_TRUE(command.startsWith(QStringLiteral("daltrix-render --origin "))) << command.toStdString();
    EXPECT_TRUE(
        command.endsWith(QStringLiteral(" -- '")
                         + QString::fromStdString(folder.string()).replace(QStringLiteral("'"), QStringLiteral("'\\''"))
                         + QStringLiteral("/harbour.txt'")))
        << command.toStdString();

    const QTemporaryDir work;
    const QString saved = work.filePath(QStringLiteral("saved.png"));
    ASSERT_TRUE(m_frame->GetPictureCommands().SaveViewPictureTo(saved));
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       QStringLiteral(DALTRIX_RENDER_FOLDER ":") + environment.value(QStringLiteral("PATH")));
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(work.path());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    ASSERT_TRUE(shell.waitForFinished(20000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    QImage rendered(work.filePath(QStringLiteral("harbour.png")));
    ASSERT_FALSE(rendered.isNull());
    rendered = rendered.convertToFormat(QImage::Format_RGB32);
    QImage picture = QImage(saved).convertToFormat(QImage::Format_RGB32);
    // Both have the scale bar; the glyphs of its label may be smoothed otherwise
    // in another process, so the label is left out of the comparison.
    const int bottom = picture.height() - 11;
    EXPECT_EQ(rendered.pixelColor(12, bottom), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(12, bottom), QColor(Qt::black));
    const auto bar = CScaleBar::For(View()->GetPlacement(), {picture.width(), picture.height()});
    ASSERT_TRUE(bar);
    const QRect label(10 + bar->m_pixels + 3, picture.height() - 30, 200, 30);
    for (QImage* image : {&rendered, &picture}) {
        QPainter painter(image);
        painter.fillRect(label, Qt::white);
    }
    EXPECT_EQ(rendered, picture);
}

TEST_F(MapToolsTest, CopyingTheRenderCommandNeedsAShownFile)
{
    EXPECT_TRUE(Action(ID_FILE_COPY_RENDER_COMMAND)->isEnabled());
    QTest::keySequence(m_frame, QKeySequence(Qt::CTRL | Qt::Key_N));
    LetEventLoopIdle();
    EXPECT_FALSE(Action(ID_FILE_COPY_RENDER_COMMAND)->isEnabled());
}

} // namespace
