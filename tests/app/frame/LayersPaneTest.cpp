// The layers pane: a row a layer, the topmost first, and the user's choices
// told by the layer's place in the drawing.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <set>
#include <string_view>
#include <vector>

#include "app/frame/LayersPane.h"
#include "layers/LayerReason.h"
#include "res/DaltrixResources.h"
#include "tests/support/QStringPrinting.h"

namespace {

using Row = CLayersPane::Row;

// The photograph lowest, the coast over it, and a track whose file is gone.
const std::vector<Row> kLayers = {
    {.choice = {.path = QStringLiteral("/gis/photo.tif"), .opacityPercent = 60},
     .name = QStringLiteral("photo.tif"),
     .raster = true,
     .reason = {}},
    {.choice = {.path = QStringLiteral("/gis/coast.geojson"), .shown = false},
     .name = QStringLiteral("coast.geojson"),
     .raster = false,
     .reason = {}},
    {.choice = {.path = QStringLiteral("/gone/track.gpx")},
     .name = QStringLiteral("track.gpx"),
     .reason = QStringLiteral("No such file or directory")},
};

// Three layers make rows 0 to 2, and a row counts from the top while kLayers and the signals count
// from the bottom: row r is layer 2 - r, so row 0 is track.gpx, layer 2, and row 2 is photo.tif,
// layer 0. The helpers below take rows.
class LayersPaneTest : public testing::Test {
protected:
    LayersPaneTest()
    {
        // The second argument is the place of the layer to make current. Place 0 is the
        // photograph, so the current item has to be row 2, the last one.
        m_pane.ShowLayers(kLayers, 0);
        m_pane.resize(600, 300);
        m_pane.show();
    }

    QTreeWidget* List() const { return m_pane.findChild<QTreeWidget*>(); }
    QTreeWidgetItem* RowItem(int row) const { return List()->topLevelItem(row); }
    // Finds a button by the text it bears and gives null when none bears it. The tests use the
    // result unchecked, so they look up only texts that the pane was built with.
    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : m_pane.findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
    // Null when column 1 of the row holds no spin box, since qobject_cast passes a null widget
    // through. That is how a test sees that a layer offers no opacity.
    QSpinBox* Opacity(int row) const { return qobject_cast<QSpinBox*>(List()->itemWidget(RowItem(row), 1)); }

    CLayersPane m_pane{LayersTexts(), nullptr};
};

TEST_F(LayersPaneTest, ListsTheTopmostFirstWithWhatEachShows)
{
    ASSERT_EQ(m_pane.RowCount(), 3);
    EXPECT_EQ(RowItem(0)->text(0), QStringLiteral("track.gpx"));
    EXPECT_EQ(RowItem(0)->text(2), QStringLiteral("No such file or directory"));
    EXPECT_EQ(RowItem(1)->text(0), QStringLiteral("coast.geojson"));
    EXPECT_EQ(RowItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(RowItem(2)->text(0), QStringLiteral("photo.tif"));
    EXPECT_EQ(RowItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(RowItem(2)->toolTip(0), QStringLiteral("/gis/photo.tif"));
    EXPECT_EQ(List()->headerItem()->text(1), QStringLiteral("不透明度"));
    // Only a raster has an opacity.
    ASSERT_NE(Opacity(2), nullptr);
    EXPECT_EQ(Opacity(2)->value(), 60);
    EXPECT_EQ(Opacity(1), nullptr);
    EXPECT_EQ(List()->currentItem(), RowItem(2));
    EXPECT_EQ(m_pane.CurrentLayer(), 0);
}

TEST_F(LayersPaneTest, TellsTheChoicesByTheLayersPlaceInTheDrawing)
{
    QSignalSpy shown(&m_pane, &CLayersPane::ShownChosen);
    QSignalSpy opacity(&m_pane, &CLayersPane::OpacityChosen);
    QSignalSpy moved(&m_pane, &CLayersPane::MoveChosen);
    QSignalSpy removed(&m_pane, &CLayersPane::RemoveChosen);
    QSignalSpy extent(&m_pane, &CLayersPane::ShowExtentChosen);

    // Both calls change a state, as coast.geojson starts hidden and track.gpx starts shown;
    // setting the state a row already has would tell nothing. Row 1 is told as layer 1, row 0 as
    // layer 2.
    RowItem(1)->setCheckState(0, Qt::Checked);
    RowItem(0)->setCheckState(0, Qt::Unchecked);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], (QVariantList{1, true}));
    EXPECT_EQ(shown[1], (QVariantList{2, false}));
    Opacity(2)->setValue(25);
    ASSERT_EQ(opacity.size(), 1);
    EXPECT_EQ(opacity[0], (QVariantList{0, 25}));

    // The pane only tells what was chosen and leaves its rows alone: after the click on moveUp the
    // same layer is still current at place 1, so moveDown tells place 1 too. +1 means towards the
    // top of the drawing, -1 towards the bottom.
    List()->setCurrentItem(RowItem(1));
    QTest::mouseClick(Button(LayersTexts().moveUp), Qt::LeftButton);
    QTest::mouseClick(Button(LayersTexts().moveDown), Qt::LeftButton);
    QTest::mouseClick(Button(LayersTexts().showExtent), Qt::LeftButton);
    QTest::mouseClick(Button(LayersTexts().remove), Qt::LeftButton);
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved[0], (QVariantList{1, +1}));
    EXPECT_EQ(moved[1], (QVariantList{1, -1}));
    EXPECT_EQ(extent.size(), 1);
    // The removal told before has not taken the row out, so row 2 is still the photograph, layer
    // 0.
    List()->setCurrentItem(RowItem(2));
    QTest::mouseClick(Button(LayersTexts().remove), Qt::LeftButton);
    ASSERT_EQ(removed.size(), 2);
    EXPECT_EQ(removed[0], (QVariantList{1}));
    EXPECT_EQ(removed[1], (QVariantList{0}));
}

TEST_F(LayersPaneTest, OffersOnlyWhatTheCurrentLayerAllows)
{
    const struct {
        int row;
        bool up, down, extent;
    } cases[] = {
        // The topmost goes no higher; a layer that cannot be drawn has no extent.
        {0, false, true, false},
        {1, true, true, true},
        {2, true, false, true},
    };
    for (const auto& c : cases) {
        List()->setCurrentItem(RowItem(c.row));
        EXPECT_EQ(Button(LayersTexts().moveUp)->isEnabled(), c.up) << c.row;
        EXPECT_EQ(Button(LayersTexts().moveDown)->isEnabled(), c.down) << c.row;
        EXPECT_EQ(Button(LayersTexts().showExtent)->isEnabled(), c.extent) << c.row;
        EXPECT_TRUE(Button(LayersTexts().remove)->isEnabled()) << c.row;
    }
    // The spy starts before the pane is emptied and filled again, so a check mark set while
    // filling would be counted if it were told.
    QSignalSpy shown(&m_pane, &CLayersPane::ShownChosen);
    m_pane.ShowLayers({});
    EXPECT_EQ(m_pane.RowCount(), 0);
    // With no rows there is no current layer for the button to act on.
    EXPECT_FALSE(Button(LayersTexts().remove)->isEnabled());
    // Filling the rows is no choice of the user's.
    m_pane.ShowLayers(kLayers);
    EXPECT_EQ(shown.size(), 0);
}

// Each problem of a layer is told in English and in Japanese, each text its
// own, and both tell the figure where one does.
TEST(LayerReasonTexts, EveryProblemIsToldInBothLanguagesWithTheSameFigure)
{
    const LayerProblemTexts& japanese = LayersTexts().reasons;
    // The sets hold views, not copies, so the texts must outlive the loop. A text used for two
    // problems shows as an insert() whose second is false.
    std::set<std::string_view> englishTexts, japaneseTexts;
    for (std::size_t i = 0; i < kLayerProblems; ++i) {
        // The cast needs the problems to be numbered without gaps from 0 to kLayerProblems - 1.
        const auto problem = static_cast<LayerProblem>(i);
        const std::string_view english = TextOf(EnglishLayerProblems(), problem);
        const std::string_view inJapanese = TextOf(japanese, problem);
        EXPECT_FALSE(english.empty()) << i;
        EXPECT_FALSE(inJapanese.empty()) << i;
        EXPECT_TRUE(englishTexts.insert(english).second) << english;
        EXPECT_TRUE(japaneseTexts.insert(inJapanese).second) << inJapanese;
        // Compares only whether each text has the place for the figure: both must have it or
        // neither.
        EXPECT_EQ(english.find("%1") != std::string_view::npos, inJapanese.find("%1") != std::string_view::npos)
            << english;
    }
    const LayerReason crowded{
        .problem = LayerProblem::TooManyVertices, .subject = "a.shp", .gdalText = {}, .figure = "99"};
    EXPECT_EQ(TellLayerReason(crowded, EnglishLayerProblems()), "a.shp: it holds more than 99 vertices");
    // The words from GDAL stand in place of a text from the table, so the Japanese table gives an
    // English sentence here.
    const LayerReason told{
        .problem = LayerProblem::Unreadable, .subject = "b.tif", .gdalText = "GDAL's own words", .figure = {}};
    EXPECT_EQ(TellLayerReason(told, japanese), "b.tif: GDAL's own words");
}

} // namespace
