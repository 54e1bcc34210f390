// The layers' picture: drawn off the window's thread as the one drawing draws
// the layers, and laid on a placement moved since at the pixels it moved to.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <string>

#include "framework/qt/PainterDC.h"
#include "layers/ReferenceLayer.h"
#include "map/MapDrawing.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/Wait.h"
#include "view/LayerPicture.h"

namespace {

// A cross of two lines near the origin, and a point.
const std::string kLayer =
    R"({"type":"FeatureCollection","features":[)"
    R"({"type":"Feature","properties":{},"geometry":{"type":"LineString","coordinates":[[0.3,-0.1],[0.3,-0.6]]}},)"
    R"({"type":"Feature","properties":{},"geometry":{"type":"LineString","coordinates":[[0.1,-0.3],[0.6,-0.3]]}},)"
    R"({"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":[0.5,-0.5]}}]})";
constexpr CSize kSize{160, 120};

QImage White()
{
    QImage image(kSize.cx, kSize.cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The layers as the one drawing draws them, waiting for them.
QImage DrawnAtOnce(const std::vector<LayerDrawing>& layers, const CMapPlacement& placement)
{
    QImage image = White();
    QPainter painter(&image);
    CPainterDC dc(painter, kSize);
    DrawMap(dc, MapDrawing{.objects = {}, .placement = placement, .extras = {}, .layers = layers});
    return image;
}

QImage Laid(const CLayerPicture& picture, const CMapPlacement& placement)
{
    QImage image = White();
    QPainter painter(&image);
    CPainterDC dc(painter, kSize);
    picture.DrawOn(dc, placement, kSize);
    return image;
}

class LayerPictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_opening = OpenReferenceLayer(m_file.Path());
        ASSERT_NE(m_opening.layer, nullptr) << TellLayerReason(m_opening.reason, EnglishLayerProblems());
        m_layers = {{.layer = m_opening.layer.get(), .visible = true, .opacity = 1.0}};
        m_placement.m_metresPerPixel = 1000.0;
    }

    ScratchFile m_file{kLayer, "cross.geojson"};
    LayerOpening m_opening;
    std::vector<LayerDrawing> m_layers;
    CMapPlacement m_placement;
};

TEST_F(LayerPictureTest, IsTheOneDrawingsLayersOnceReadyAndMovesWithThePlacement)
{
    CLayerPicture picture;
    QSignalSpy ready(&picture, &CLayerPicture::Ready);
    picture.SetLayers(m_layers);
    EXPECT_EQ(Laid(picture, m_placement), White());
    picture.Request(m_placement, kSize);
    ASSERT_TRUE(WaitUntil("the picture", 1, [&] { return static_cast<int>(ready.size()); }));
    const QImage expected = DrawnAtOnce(m_layers, m_placement);
    ASSERT_NE(expected, White());
    EXPECT_EQ(Laid(picture, m_placement), expected);

    // Moved by 10 pixels to the right and 5 down, the picture lies there until
    // the picture of the new placement is ready.
    CMapPlacement moved = m_placement;
    moved.Pan(0, 0, 10, 5);
    QImage shifted = White();
    QPainter(&shifted).drawImage(10, 5, expected);
    EXPECT_EQ(Laid(picture, moved), shifted);
    picture.Request(moved, kSize);
    ASSERT_TRUE(WaitUntil("the picture of the placement moved", 2, [&] { return static_cast<int>(ready.size()); }));
    EXPECT_EQ(Laid(picture, moved), DrawnAtOnce(m_layers, moved));

    // Without layers, nothing is laid.
    picture.SetLayers({});
    EXPECT_EQ(Laid(picture, moved), White());
}

} // namespace
