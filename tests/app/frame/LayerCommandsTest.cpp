// The reference layers in the window: added under the map, shown and hidden
// from their pane, kept for the scenery file in the settings and given back
// when it opens, and apart from Home.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <string>

#include "app/frame/LayerCommands.h"
#include "app/frame/LayerSettings.h"
#include "app/frame/LayersPane.h"
#include "app/frame/RenderCommandLine.h"
#include "app/frame/ViewPicture.h"
#include "framework/qt/FrameworkIds.h"
#include "map/DrawingBounds.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "res/DaltrixResources.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/Wait.h"
#include "view/DaltrixView.h"

namespace {

// One line across the top left of the opening view, at 1000 metres a pixel.
const std::string kScenery = "MaxNorth N0d0m0s\nMinEast E0d0m0s\nRefPoint N0d0m0s E0d0m0s 0 1.0\n"
                             "MoveTo 10000 0 -50000\nDrawTo 200000 0 -50000\n";
// A line from north to south some 55 pixels in, and a point far to the east.
const std::string kLayer =
    R"({"type":"FeatureCollection","features":[)"
    R"({"type":"Feature","properties":{},"geometry":{"type":"LineString","coordinates":[[0.5,-0.1],[0.5,-0.6]]}},)"
    R"({"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":[20,-5]}}]})";

// A pixel of a layer's muted colour: never the scenery's black or red, nor white.
bool HasLayerPixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.blue() > colour.red() + 40 && colour.blue() < 250)
                return true;
        }
    }
    return false;
}

class LayerCommandsTest : public StartedAppTest {
protected:
    // Whether the view comes to show a layer's pixels, or to show none: the
    // layers are drawn off the window's thread.
    testing::AssertionResult ShowsLayer(bool shown) const
    {
        return WaitUntil(shown ? "the layer on the map" : "the map without the layer", shown,
                         [this] { return HasLayerPixels(View()->grab().toImage()); });
    }

    CDaltrixView* View() const { return m_frame->GetActiveView(); }
    QTreeWidget* List() const { return m_frame->GetLayersPane()->findChild<QTreeWidget*>(); }
    QString LayerPath() const { return QString::fromStdString(m_layer.Path()); }
    void Open(const ScratchFile& file)
    {
        ASSERT_NE(m_app.OpenDocumentFile(QString::fromStdString(file.Path())), nullptr);
    }

    ScratchFile m_scenery{kScenery};
    ScratchFile m_layer{kLayer, "coast.geojson"};
};

TEST_F(LayerCommandsTest, ALayerDrawsUnderTheMapAndItsCheckBoxHidesIt)
{
    Open(m_scenery);
    EXPECT_FALSE(HasLayerPixels(View()->grab().toImage()));
    m_frame->GetLayerCommands().AddLayers({LayerPath()});
    EXPECT_FALSE(m_frame->GetLayersPane()->isHidden());
    ASSERT_EQ(List()->topLevelItemCount(), 1);
    EXPECT_EQ(List()->topLevelItem(0)->text(0), QStringLiteral("coast.geojson"));
    EXPECT_EQ(List()->topLevelItem(0)->text(2), QString());
    ASSERT_TRUE(ShowsLayer(true));
    // The scenery's black line lies over the layer, unchanged.
    EXPECT_EQ(View()->grab().toImage().pixelColor(100, 50), QColor(Qt::black));
    // The read-out and the selection go by the scenery as without layers.
    QTest::mouseMove(View(), {1, 1});
    EXPECT_EQ(Pane(1), QStringLiteral("S0d0m32.400s"));
    QTest::mouseClick(Button(ID_ZOOM_MODE), Qt::LeftButton);
    QTest::mouseClick(View(), Qt::LeftButton, {}, {100, 50});
    EXPECT_EQ(Pane(3), QStringLiteral("3"));
    EXPECT_TRUE(WaitUntil("the selection in red over the layer", QColor(Qt::red),
                          [this] { return View()->grab().toImage().pixelColor(100, 50); }));

    List()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(ShowsLayer(false));
    QSettings profile = Profile();
    const auto kept = LayerSettings::Read(profile, QString::fromStdString(m_scenery.Path()));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].shown);
}

TEST_F(LayerCommandsTest, TheLayersComeBackWithTheirFileAndAMissingOneTellsWhy)
{
    const ScratchFile other(kScenery);
    const QString missing = QString::fromStdString((m_layer.Folder() / "gone.geojson").string());
    Open(m_scenery);
    m_frame->GetLayerCommands().AddLayers({LayerPath(), missing});
    ASSERT_EQ(List()->topLevelItemCount(), 2);
    EXPECT_TRUE(List()->topLevelItem(0)->text(2).contains(QStringLiteral("gone.geojson")))
        << List()->topLevelItem(0)->text(2).toStdString();

    EXPECT_TRUE(ShowsLayer(true));
    Open(other);
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_TRUE(ShowsLayer(false));

    Open(m_scenery);
    ASSERT_EQ(List()->topLevelItemCount(), 2);
    EXPECT_EQ(List()->topLevelItem(1)->text(0), QStringLiteral("coast.geojson"));
    EXPECT_EQ(List()->topLevelItem(0)->text(0), QStringLiteral("gone.geojson"));
    EXPECT_FALSE(List()->topLevelItem(0)->text(2).isEmpty());
    // The missing layer is skipped; the other draws.
    EXPECT_TRUE(ShowsLayer(true));
    // Nothing is written beside the scenery file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_scenery.Folder()), {}), 1);
}

TEST_F(LayerCommandsTest, HomeShowsTheSceneryAloneAndTheLayersExtentItsOwnButton)
{
    Open(m_scenery);
    m_frame->GetLayerCommands().AddLayers({LayerPath()});
    LetEventLoopIdle();
    // The scenery's own extent, on the view as the pane leaves it.
    CMapPlacement scenery = View()->GetPlacement();
    ASSERT_TRUE(ShowWholeDrawing(View()->GetDocument()->GetContents(), scenery, {View()->width(), View()->height()}));

    QPushButton* showExtent = nullptr;
    for (QPushButton* button : m_frame->GetLayersPane()->findChildren<QPushButton*>()) {
        if (button->text() == LayersTexts().showExtent)
            showExtent = button;
    }
    ASSERT_NE(showExtent, nullptr);
    QTest::mouseClick(showExtent, Qt::LeftButton);
    // The point at 20 degrees east is on the view.
    const CMapPlacement layer = View()->GetPlacement();
    EXPECT_GT(layer.m_metresPerPixel, scenery.m_metresPerPixel);

    Action(ID_VIEW_WHOLE_DRAWING)->trigger();
    EXPECT_EQ(View()->GetPlacement(), scenery);
    Action(ID_VIEW_BACK)->trigger();
    EXPECT_EQ(View()->GetPlacement(), layer);
}

TEST_F(LayerCommandsTest, TheSavedPictureAndTheRenderCommandHoldTheShownLayers)
{
    Open(m_scenery);
    m_frame->GetLayerCommands().AddLayers({LayerPath()});
    const QString command = RenderCommandLine(*View()->GetDocument(), View()->GetPlacement(),
                                              {View()->width(), View()->height()}, View()->GetLayers());
    EXPECT_TRUE(command.contains(QStringLiteral(" --layer=") + LayerPath() + QLatin1Char(' ')))
        << command.toStdString();
    const QString picture = QString::fromStdString((m_layer.Folder() / "view.png").string());
    EXPECT_EQ(SaveViewPicture(picture, *View()->GetDocument(), View()->GetPlacement(),
                              {View()->width(), View()->height()}, View()->GetLayers(), DaltrixResources()),
              std::nullopt);
    EXPECT_TRUE(HasLayerPixels(QImage(picture)));

    List()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(RenderCommandLine(*View()->GetDocument(), View()->GetPlacement(), {View()->width(), View()->height()},
                                   View()->GetLayers())
                     .contains(QStringLiteral("--layer")));
}

} // namespace

namespace {

TEST(LayerCommandLine, EveryLayerNamedIsDrawnOverThoseBefore)
{
    ClearSettings();
    const ScratchFile scenery(kScenery);
    const ScratchFile layer(kLayer, "coast.geojson");
    const ScratchFile other(kLayer, "track.geojson");
    CDaltrixApp app({"daltrix", "--layer", layer.Path(), "--layer=" + other.Path(), scenery.Path()});
    ASSERT_TRUE(app.InitInstance());
    auto* frame = static_cast<CMainFrame*>(app.GetMainWnd());
    const auto* list = frame->GetLayersPane()->findChild<QTreeWidget*>();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("track.geojson"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("coast.geojson"));
    // Named again, as the next run from the shell's history does, a layer kept
    // for the file is not added twice; a name relative to the working folder
    // is kept whole.
    const QString working = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(layer.Folder().string()));
    frame->GetLayerCommands().AddLayers({QStringLiteral("coast.geojson"), QString::fromStdString(other.Path())});
    QDir::setCurrent(working);
    EXPECT_EQ(list->topLevelItemCount(), 2);
    QSettings profile = Profile();
    const auto kept = LayerSettings::Read(profile, QString::fromStdString(scenery.Path()));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].path, QString::fromStdString(layer.Path()));
}

} // namespace
