// daltrix-render --pick X,Y selects what a select-mode click at X,Y selects in a
// view of the same size and placement.
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tests/support/CaseName.h"
#include "tests/support/SceneryGenerator.h"
#include "tests/support/ScratchFile.h"
#include "view/DaltrixView.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The line that the tool's JSON names as selected, or -2 when it names none.
int PickedLine(const std::string& path, QPoint pixel, double metresPerPixel, const QString& origin)
{
    QStringList arguments{QString::fromStdString(path),
                          QStringLiteral("--format"),
                          QStringLiteral("json"),
                          QStringLiteral("--size"),
                          QStringLiteral("%1x%2").arg(kWidth).arg(kHeight),
                          QStringLiteral("--scale"),
                          QString::number(metresPerPixel),
                          QStringLiteral("--pick"),
                          QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y())};
    if (!origin.isEmpty())
        arguments << QStringLiteral("--origin") << origin;
    QProcess tool;
    tool.start(QStringLiteral(DALTRIX_RENDER), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QByteArray json = tool.readAllStandardOutput();
    const QByteArray key = "\"selectedLine\":";
    const qsizetype at = json.indexOf(key);
    if (at < 0)
        return -2;
    const qsizetype end = json.indexOf(',', at);
    return json.mid(at + key.size(), end - at - key.size()).toInt();
}

class Pick : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        std::FILE* out = std::fopen(m_file.Path().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        GenerateScenery(out, 200'000, static_cast<std::uint64_t>(GetParam()));
        std::fclose(out);
        m_view->SetDocument(&m_doc);
        m_view->resize(kWidth, kHeight);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        ASSERT_TRUE(m_doc.OnOpenDocument(m_file.Path()));
        m_view->OnInitialUpdate();
        m_view->OnZoomMode();
    }

    // A select-mode click on a view that has selected nothing yet.
    int ClickedLine(QPoint pixel)
    {
        m_doc.ClearSelection();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, pixel);
        return m_doc.GetSelectedLine();
    }

    // Where the first segment of the object runs: the middle of its two ends.
    static GeoPosition MiddleOfFirstSegment(const CSceneryObject& object)
    {
        return {(object.GetPath()[0].lat + object.GetPath()[1].lat) / 2,
                (object.GetPath()[0].lon + object.GetPath()[1].lon) / 2};
    }

    // Clicks on the view and picks with the tool at the corners, the centre, and
    // on and beside the drawings that show, and expects the same selection of each.
    void ExpectSamePicks(const QString& origin)
    {
        // QTest takes the point (0, 0) for the widget's centre: the corner is (0, 1).
        std::vector<QPoint> pixels{{0, 1}, {kWidth - 1, kHeight - 1}, {kWidth / 2, kHeight / 2}};
        for (const auto& object : m_doc.GetObjects()) {
            if (object->GetVertexCount() < 2 || pixels.size() >= 13)
                continue;
            const GeoPosition middle = MiddleOfFirstSegment(*object);
            double x, y;
            m_view->GetPlacement().GeoToPixel(middle.lat, middle.lon, x, y);
            if (x >= 0 && x < kWidth - 5 && y >= 0 && y < kHeight - 5) {
                pixels.emplace_back(static_cast<int>(x), static_cast<int>(y));
                pixels.emplace_back(static_cast<int>(x) + 5, static_cast<int>(y) + 3);
            }
        }
        for (const QPoint pixel : pixels) {
            const int clicked = ClickedLine(pixel);
            EXPECT_EQ(PickedLine(m_file.Path(), pixel, m_view->GetPlacement().m_metresPerPixel, origin), clicked)
                << pixel.x() << ',' << pixel.y() << " at " << m_view->GetPlacement().m_metresPerPixel << " m per pixel";
            m_selections += clicked != -1;
        }
    }

    ScratchFile m_file{""};
    CDaltrixDoc m_doc;
    std::unique_ptr<CDaltrixView> m_view = std::make_unique<CDaltrixView>();
    int m_selections = 0;
};

TEST_P(Pick, FromTheNorthWestCornerAsTheViewSelects)
{
    for (const double metresPerPixel : {8.0, 125.0}) {
        m_view->SetPlacement({m_view->GetPlacement().m_originLat, m_view->GetPlacement().m_originLon, metresPerPixel});
        ExpectSamePicks({});
    }
    EXPECT_GT(m_selections, 3) << "the clicks select something to compare";
}

// Placed by --origin so that a drawing lies in the middle, at scales of a few
// metres per pixel and less, where a click's ground position must be right to
// the last digits.
TEST_P(Pick, FromAnOriginAsTheViewSelects)
{
    const std::size_t count = m_doc.GetObjects().size();
    ASSERT_GT(count, 10u);
    const struct {
        std::size_t object;
        double metresPerPixel;
    } places[] = {{count / 4, 2.0}, {count / 2, 0.5}, {count * 3 / 4, CMapPlacement::kFinestMetresPerPixel}};
    for (const auto& place : places) {
        const GeoPosition middle = MiddleOfFirstSegment(*m_doc.GetObjects()[place.object]);
        GeoPosition corner;
        OffsetToGeo(middle.lat, middle.lon, kHeight / 2 * place.metresPerPixel, -kWidth / 2 * place.metresPerPixel,
                    corner.lat, corner.lon);
        // The view takes the origin as the tool reads its text.
        const std::string lat = RadiansToDms(corner.lat, 1);
        const std::string lon = RadiansToDms(corner.lon, 0);
        m_view->SetPlacement({DmsToRadians(lat), DmsToRadians(lon), place.metresPerPixel});
        ExpectSamePicks(QString::fromStdString(lat + ',' + lon));
    }
    EXPECT_GT(m_selections, 3) << "the clicks select something to compare";
}

INSTANTIATE_TEST_SUITE_P(GeneratedFiles, Pick, testing::Values(1, 2, 3), SeedName());

} // namespace
