#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/qt/PainterDC.h"
#include "map/MapDrawing.h"
#include "map/ScaleBar.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tests/support/LayerCountingDC.h"
#include "tests/support/PixelPaths.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/ScratchFile.h"
#include "tests/view/ViewFixtures.h"
#include "view/DaltrixView.h"

namespace {

// The map's first placement is the placement's own (MapPlacementTest holds it).
TEST_F(DaltrixViewTest, StartsAtTheFirstPlacementInZoomMode)
{
    EXPECT_EQ(view.GetPlacement(), CMapPlacement{});
    EXPECT_EQ(view.GetZoomMode(), 1);
}

TEST_F(DaltrixViewTest, EachObjectDrawsWithItsOwnPenAndTheSelectedOneIsRed)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {20.5, 10.5, 1}});
    AddPixelPath(contents, {{10.5, 30.5, 0}, {20.5, 30.5, 1}});
    AddPixelPath(contents, {{10.5, 50.5, 0}, {20.5, 50.5, 1}});
    doc.SetContents(std::move(contents));
    doc.SelectLine(2);

    // The screen shows the document's map, its selection in red, with the scale
    // bar: the map drawing's pens and lines (MapDrawingTest holds them).
    const CRecordingDC dc = Paint();
    CRecordingDC drawn({800, 600});
    DrawMap(drawn, DrawingOf(doc, view.GetPlacement(), {.scaleBar = true}));
    EXPECT_EQ(dc.GetLines(), drawn.GetLines());
    EXPECT_EQ(dc.GetPenSelections(), drawn.GetPenSelections());
    EXPECT_EQ(dc.GetTexts(), drawn.GetTexts());
    EXPECT_EQ(dc.GetRects(), drawn.GetRects());
    ASSERT_EQ(dc.GetLines().size(), 3u);
    EXPECT_EQ(dc.GetLines()[1].colour, kRed);
    EXPECT_EQ(dc.GetCurrentPen().GetColour(), kBlack);
}

TEST_F(DaltrixViewTest, WithoutSelectionEveryPathIsBlack)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{1.5, 1.5, 0}, {5.5, 1.5, 1}});
    AddPixelPath(contents, {{1.5, 3.5, 0}, {5.5, 3.5, 1}});
    doc.SetContents(std::move(contents));
    const CRecordingDC dc = Paint();
    // Without this check the loop below would pass on a painting that drew nothing.
    ASSERT_EQ(dc.GetLines().size(), 2u);
    for (const RecordedLine& line : dc.GetLines())
        EXPECT_EQ(line.colour, kBlack);
}

TEST_F(DaltrixViewTest, InitialUpdateTakesTheDeclaredCornerAndKeepsScaleAndMode)
{
    // The drawing starts 752.1 / 250 = 3.008 pixels right of the declared corner and 925.9 / 250 =
    // 3.70 below it, cut to (3, 3). Another 4 pixels right and 2 down give (7.008, 5.70), cut to
    // (7, 5).
    const ScratchFile corner("MaxNorth N35d41m0s\nMinEast E139d45m0s\n"
                             "RefPoint N35d40m30s E139d45m30s 0 1.0\nMoveTo 0 0 0\nDrawTo 1000 0 -500\n");
    // This file declares no corner, so the view must go back to latitude and longitude zero and
    // not keep the origin of the file opened before it.
    const ScratchFile cornerless("RefPoint N0d0m1s E0d0m1s 0 1.0\nMoveTo 0 0 0\nDrawTo 1000 0 0\n");
    // Scale and mode are moved off their defaults first; otherwise keeping them could not be told
    // from resetting them.
    SetScale(view, 250.0);
    view.OnZoomMode();

    ASSERT_TRUE(doc.OnOpenDocument(corner.Path()));
    view.OnInitialUpdate();
    EXPECT_EQ(view.GetPlacement().m_originLat, DmsToRadians("N35d41m0s"));
    EXPECT_EQ(view.GetPlacement().m_originLon, DmsToRadians("E139d45m0s"));
    EXPECT_EQ(view.GetPlacement().m_metresPerPixel, 250.0);
    EXPECT_EQ(view.GetZoomMode(), 0);
    // 30 seconds south (925.9 m) and 30 seconds east (752.1 m at this latitude),
    // then 1000 m east and 500 m south, at 250 m per pixel.
    EXPECT_EQ(Paint().GetLines(), (std::vector<RecordedLine>{{3, 3, 7, 5, kBlack}}));

    ASSERT_TRUE(doc.OnOpenDocument(cornerless.Path()));
    view.OnInitialUpdate();
    EXPECT_EQ(view.GetPlacement().m_originLat, 0.0);
    EXPECT_EQ(view.GetPlacement().m_originLon, 0.0);
    EXPECT_EQ(view.GetPlacement().m_metresPerPixel, 250.0);
}

TEST_F(DaltrixViewTest, AFailedOpenLeavesThePlacementAndAnEmptyMap)
{
    const ScratchFile file("MaxNorth N35d41m0s\nMinEast E139d45m0s\nRefPoint N35d40m30s E139d45m30s 0 1.0\n"
                           "MoveTo 0 0 0\nDrawTo 1000 0 -500\n");
    ASSERT_TRUE(doc.OnOpenDocument(file.Path()));
    view.OnInitialUpdate();
    // The first file puts the origin near N35 E139, far from zero, so a placement that was reset
    // would be noticed.
    const double lat = view.GetPlacement().m_originLat;
    const double lon = view.GetPlacement().m_originLon;

    // The open fails because the folder holds no such file. The document has dropped the first map
    // by then, which the empty painting at the end shows, while the view's origin stays.
    EXPECT_FALSE(doc.OnOpenDocument(file.Folder() / "missing.txt"));
    EXPECT_EQ(view.GetPlacement().m_originLat, lat);
    EXPECT_EQ(view.GetPlacement().m_originLon, lon);
    EXPECT_TRUE(Paint().GetLines().empty());
}

// The pixels a person would see: a one-pixel black line and a red one on white.
TEST_F(DaltrixViewTest, ShowsTheMapOnScreen)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{100.5, 100.5, 0}, {300.5, 100.5, 1}});
    AddPixelPath(contents, {{400.5, 150.5, 0}, {400.5, 250.5, 1}});
    doc.SetContents(std::move(contents));
    doc.SelectLine(2);
    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const QImage image = view.grab().toImage();
    // The ground is compared with the palette's base colour, because the theme decides it and it
    // need not be pure white.
    const QColor ground = view.palette().color(QPalette::Base);
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::black));
    // The rows above and below the line must be bare ground; together with the black pixel between
    // them this proves a width of one pixel.
    EXPECT_EQ(image.pixelColor(200, 99), ground);
    EXPECT_EQ(image.pixelColor(200, 101), ground);
    EXPECT_EQ(image.pixelColor(400, 200), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(399, 200), ground);
    EXPECT_EQ(image.pixelColor(600, 400), ground);
}

// The line between the two points, drawn there and back the given number of times.
std::vector<PixelVertex> ThereAndBack(PixelVertex from, PixelVertex to, int times)
{
    // Gives one move vertex and two draw vertices per round, so 3 rounds make 7 vertices and end
    // where they began. The repeated strokes cover the same pixels, which raises the vertex count
    // without changing the picture.
    std::vector<PixelVertex> vertices{{from.x, from.y, 0}};
    for (int i = 0; i < times; ++i) {
        vertices.push_back({to.x, to.y, 1});
        vertices.push_back({from.x, from.y, 1});
    }
    return vertices;
}

// A map of many vertices, drawn in two parts at once, shows what it shows drawn
// in one: the selected object starts the later part and crosses a black line of
// the earlier one, and the later black line crosses it.
TEST_F(DaltrixViewTest, ShowsTheSameMapDrawnInTwoParts)
{
    const int times = MapDrawing::kTwoPartVertices / 4;
    CSceneryContents contents;
    AddPixelPath(contents, ThereAndBack({100.5, 100.5, 0}, {300.5, 100.5, 1}, times));
    AddPixelPath(contents, {{200.5, 50.5, 0}, {200.5, 150.5, 1}});
    AddPixelPath(contents, ThereAndBack({180.5, 140.5, 0}, {220.5, 120.5, 1}, times));
    doc.SetContents(std::move(contents));
    doc.SelectLine(2);
    view.resize(801, 599);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    MapDrawing drawing = DrawingOf(doc, view.GetPlacement(), {.scaleBar = true});
    ASSERT_EQ(LaterPartStart(drawing), 1u);
    const QImage inTwoParts = view.grab().toImage();

    QImage inOnePart(inTwoParts.size(), QImage::Format_RGB32);
    inOnePart.fill(view.palette().color(QPalette::Base));
    {
        QPainter painter(&inOnePart);
        CPainterDC dc(painter, {inOnePart.width(), inOnePart.height()});
        DrawMap(dc, drawing);
    }
    EXPECT_EQ(inTwoParts, inOnePart);
    EXPECT_EQ(inTwoParts.pixelColor(200, 100), QColor(Qt::red));
    EXPECT_EQ(inTwoParts.pixelColor(100, 100), QColor(Qt::black));
    EXPECT_EQ(inTwoParts.pixelColor(200, 120), QColor(Qt::red));
    EXPECT_EQ(inTwoParts.pixelColor(200, 130), QColor(Qt::black));

    // The window lets its drawing go in two parts.
    CLayerCountingDC counting({inOnePart.width(), inOnePart.height()});
    view.OnDraw(&counting);
    EXPECT_EQ(counting.layersAskedFor, 1);
}

// Records each drawing that printing asks for, and the surface it draws on.
class PrintingView : public CDaltrixView {
public:
    void OnDraw(CDC* dc) override
    {
        steps.push_back("draw");
        surface = dc->GetSize();
        CDaltrixView::OnDraw(dc);
    }

    std::vector<std::string> steps;
    // Overwritten by each drawing, so it holds the size of the latest surface.
    CSize surface;
};

TEST_F(DaltrixViewTest, PrintsOnePageToAPdfFileInPrinterDots)
{
    PrintingView printingView;
    printingView.SetDocument(&doc);
    QTemporaryDir folder;
    // The checks in here are EXPECT and not ASSERT, because a failing ASSERT returns without a
    // value and this lambda has to return the file's bytes.
    const auto printToFile = [&](const QString& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(name));
        EXPECT_TRUE(printingView.PrintDirect(printer));
        // The view must be handed a surface measured in the printer's own dots and not in the
        // widget's pixels.
        EXPECT_EQ(printingView.surface.cx, printer.width());
        EXPECT_EQ(printingView.surface.cy, printer.height());
        QFile pdf(folder.filePath(name));
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        return pdf.readAll();
    };
    // An empty document is printed first, to give a file size to compare the map's with.
    const QByteArray blank = printToFile("blank.pdf");
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {700.5, 500.5, 1}, {5000.5, 200.5, 1}});
    doc.SetContents(std::move(contents));
    // Forgets the blank page's drawing, so the single step expected below belongs to the map
    // alone.
    printingView.steps.clear();
    const QByteArray map = printToFile("map.pdf");

    EXPECT_EQ(printingView.steps, (std::vector<std::string>{"draw"}));
    // One dot per device unit: a page is thousands of dots across.
    EXPECT_GT(printingView.surface.cx, 4800);
    EXPECT_TRUE(map.startsWith("%PDF-"));
    // The character after "Page" matters: it keeps "/Type /Pages", the page tree's entry, out of
    // the count.
    EXPECT_EQ(map.count("/Type /Page\n") + map.count("/Type /Page "), 1);
    EXPECT_GT(map.size(), blank.size());
}

TEST_F(DaltrixViewTest, APageThatCannotBeWrittenIsReportedAsNotPrinted)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {700.5, 500.5, 1}});
    doc.SetContents(std::move(contents));
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The temporary folder exists but this subfolder is not created, so the output file cannot be
    // opened and PrintDirect has to return false.
    printer.setOutputFileName(folder.filePath("missing-folder/map.pdf"));
    EXPECT_FALSE(view.PrintDirect(printer));
}

// The screen shows the scale bar at the bottom left; a printed page does not.
TEST_F(DaltrixViewTest, TheScaleBarIsOnTheScreenOnly)
{
    // The bar is the scale bar's own drawing (ScaleBarTest holds its lengths).
    const CRecordingDC screen = Paint();
    CRecordingDC barAlone({800, 600});
    const std::optional<CScaleBar> bar = CScaleBar::For(view.GetPlacement(), barAlone.GetSize());
    ASSERT_TRUE(bar);
    bar->Draw(barAlone);
    ASSERT_FALSE(screen.GetTexts().empty());
    EXPECT_EQ(screen.GetTexts(), barAlone.GetTexts());
    EXPECT_EQ(screen.GetRects(), barAlone.GetRects());

    CRecordingDC page({4800, 6600});
    page.SetPrinting(true);
    view.OnDraw(&page);
    EXPECT_TRUE(page.GetTexts().empty());
    EXPECT_TRUE(page.GetRects().empty());

    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.grab().toImage();
    const QColor ground = view.palette().color(QPalette::Base);
    EXPECT_EQ(image.pixelColor(60, 589), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(60, 586), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(60, 584), ground);
}

} // namespace
