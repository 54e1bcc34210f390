#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "CmdUI.h"
#include "DaltrixDoc.h"
#include "DaltrixIds.h"
#include "DaltrixView.h"
#include "Geo.h"
#include "MapDrawing.h"
#include "PainterDC.h"
#include "PixelPaths.h"
#include "RecordingDC.h"
#include "RecordingMeasureObserver.h"
#include "RecordingPointerObserver.h"
#include "RecordingSelectionObserver.h"
#include "ScratchFile.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The view at another scale, its origin where it was.
void SetScale(CDaltrixView& view, double metresPerPixel)
{
    view.SetPlacement({view.GetPlacement().m_originLat, view.GetPlacement().m_originLon, metresPerPixel});
}

class DaltrixViewTest : public testing::Test {
protected:
    DaltrixViewTest() { view.SetDocument(&doc); }

    CRecordingDC Paint(CSize size = {800, 600})
    {
        CRecordingDC dc(size);
        view.OnDraw(&dc);
        return dc;
    }

    CDaltrixDoc doc;
    CDaltrixView view;
};

TEST_F(DaltrixViewTest, StartsAtLatitudeAndLongitudeZeroInZoomModeAt1000MetresPerPixel)
{
    EXPECT_EQ(view.GetPlacement().m_originLat, 0.0);
    EXPECT_EQ(view.GetPlacement().m_originLon, 0.0);
    EXPECT_EQ(view.GetPlacement().m_metresPerPixel, 1000.0);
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

    const CRecordingDC dc = Paint();

    EXPECT_EQ(dc.GetLines(),
              (std::vector<RecordedLine>{{10, 10, 20, 10, kBlack}, {10, 30, 20, 30, kRed}, {10, 50, 20, 50, kBlack}}));
    // One pen selected and then the previous one restored, per object.
    EXPECT_EQ(dc.GetPenSelections(), (std::vector<COLORREF>{kBlack, kBlack, kRed, kBlack, kBlack, kBlack}));
    EXPECT_EQ(dc.GetCurrentPen().GetColour(), kBlack);
}

TEST_F(DaltrixViewTest, WithoutSelectionEveryPathIsBlack)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{1.5, 1.5, 0}, {5.5, 1.5, 1}});
    AddPixelPath(contents, {{1.5, 3.5, 0}, {5.5, 3.5, 1}});
    doc.SetContents(std::move(contents));
    const CRecordingDC dc = Paint();
    ASSERT_EQ(dc.GetLines().size(), 2u);
    for (const RecordedLine& line : dc.GetLines())
        EXPECT_EQ(line.colour, kBlack);
}

struct PathCase {
    const char* name;
    CSize surface;
    std::vector<PixelVertex> path;
    std::vector<RecordedLine> expected;
};

// Every move vertex sets the position wherever it lies; every draw vertex draws
// from it; the device context clips to the surface.
const PathCase kPathCases[] = {
    {"move vertex just inside the old window",
     {4000, 3000},
     {{2999.9, -0.5, 0}, {2999.9, 50.2, 1}},
     {{2999, 0, 2999, 50, kBlack}}},
    {"move vertex beyond 3000 units on a wide page",
     {4000, 3000},
     {{3000.5, 10.5, 0}, {3500.5, 10.5, 1}},
     {{3000, 10, 3500, 10, kBlack}}},
    {"polyline starting far outside",
     {800, 600},
     {{-5000.5, 100.5, 0}, {100.5, 100.5, 1}, {100.5, 200.5, 1}},
     {{-1, 100, 100, 100, kBlack}, {100, 100, 100, 200, kBlack}}},
    {"draw vertex far outside", {800, 600}, {{10.5, 20.5, 0}, {100000.5, 100010.5, 1}}, {{10, 20, 590, 600, kBlack}}},
    {"path starting with a draw vertex", {800, 600}, {{50.5, 60.5, 1}}, {{0, 0, 50, 60, kBlack}}},
    {"no vertices", {800, 600}, {}, {}},
};

void PrintTo(const PathCase& path, std::ostream* out)
{
    *out << path.name << ": " << path.surface.cx << 'x' << path.surface.cy << ',';
    for (const PixelVertex& vertex : path.path)
        *out << (vertex.penDown ? " to " : " move ") << '(' << vertex.x << ", " << vertex.y << ')';
}

class DaltrixViewPathTest : public DaltrixViewTest, public testing::WithParamInterface<PathCase> {};

TEST_P(DaltrixViewPathTest, DrawsTheClippedPolyline)
{
    const PathCase& path = GetParam();
    CSceneryContents contents;
    AddPixelPath(contents, path.path);
    doc.SetContents(std::move(contents));
    EXPECT_EQ(Paint(path.surface).GetLines(), path.expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, DaltrixViewPathTest, testing::ValuesIn(kPathCases), CaseName());

TEST_F(DaltrixViewTest, APathStartingWithADrawVertexContinuesFromThePreviousObject)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {20.5, 20.5, 1}});
    AddPixelPath(contents, {{30.5, 40.5, 1}});
    doc.SetContents(std::move(contents));
    EXPECT_EQ(Paint().GetLines(), (std::vector<RecordedLine>{{10, 10, 20, 20, kBlack}, {20, 20, 30, 40, kBlack}}));
}

TEST_F(DaltrixViewTest, InitialUpdateTakesTheDeclaredCornerAndKeepsScaleAndMode)
{
    const ScratchFile corner("MaxNorth N35d41m0s\nMinEast E139d45m0s\n"
                             "RefPoint N35d40m30s E139d45m30s 0 1.0\nMoveTo 0 0 0\nDrawTo 1000 0 -500\n");
    const ScratchFile cornerless("RefPoint N0d0m1s E0d0m1s 0 1.0\nMoveTo 0 0 0\nDrawTo 1000 0 0\n");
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
    const double lat = view.GetPlacement().m_originLat;
    const double lon = view.GetPlacement().m_originLon;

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
    const QColor ground = view.palette().color(QPalette::Base);
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(200, 99), ground);
    EXPECT_EQ(image.pixelColor(200, 101), ground);
    EXPECT_EQ(image.pixelColor(400, 200), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(399, 200), ground);
    EXPECT_EQ(image.pixelColor(600, 400), ground);
}

// The line between the two points, drawn there and back the given number of times.
std::vector<PixelVertex> ThereAndBack(PixelVertex from, PixelVertex to, int times)
{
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
        drawing.twoPartVertices = std::numeric_limits<std::int64_t>::max();
        DrawMap(dc, drawing);
    }
    EXPECT_EQ(inTwoParts, inOnePart);
    EXPECT_EQ(inTwoParts.pixelColor(200, 100), QColor(Qt::red));
    EXPECT_EQ(inTwoParts.pixelColor(100, 100), QColor(Qt::black));
    EXPECT_EQ(inTwoParts.pixelColor(200, 120), QColor(Qt::red));
    EXPECT_EQ(inTwoParts.pixelColor(200, 130), QColor(Qt::black));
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
    CSize surface;
};

TEST_F(DaltrixViewTest, PrintsOnePageToAPdfFileInPrinterDots)
{
    PrintingView printingView;
    printingView.SetDocument(&doc);
    QTemporaryDir folder;
    const auto printToFile = [&](const QString& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(name));
        EXPECT_TRUE(printingView.PrintDirect(printer));
        EXPECT_EQ(printingView.surface.cx, printer.width());
        EXPECT_EQ(printingView.surface.cy, printer.height());
        QFile pdf(folder.filePath(name));
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        return pdf.readAll();
    };
    const QByteArray blank = printToFile("blank.pdf");
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {700.5, 500.5, 1}, {5000.5, 200.5, 1}});
    doc.SetContents(std::move(contents));
    printingView.steps.clear();
    const QByteArray map = printToFile("map.pdf");

    EXPECT_EQ(printingView.steps, (std::vector<std::string>{"draw"}));
    // One dot per device unit: a page is thousands of dots across.
    EXPECT_GT(printingView.surface.cx, 4800);
    EXPECT_TRUE(map.startsWith("%PDF-"));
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
    printer.setOutputFileName(folder.filePath("missing-folder/map.pdf"));
    EXPECT_FALSE(view.PrintDirect(printer));
}

// An 800 x 600 view in a window of its own, its observers standing in for the frame.
class DaltrixViewMouseTest : public testing::Test {
protected:
    DaltrixViewMouseTest()
    {
        view->SetDocument(&doc);
        view->SetPointerObserver(&pointer);
        doc.SetSelectionObserver(&selection);
        frame.resize(800, 600);
        view->setGeometry(0, 0, 800, 600);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    void Click(Qt::MouseButton button, QPoint pixel, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(view, button, keys, pixel);
    }

    RecordingPointerObserver pointer;
    RecordingSelectionObserver selection;
    CDaltrixDoc doc;
    QWidget frame;
    CDaltrixView* view = new CDaltrixView(&frame);
};

TEST_F(DaltrixViewMouseTest, LeftClickInZoomModeHalvesTheScaleAndCentresTheClickedPoint)
{
    Click(Qt::LeftButton, {400, 300});

    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    EXPECT_NEAR(view->GetPlacement().m_originLat, -0.0235619449, 5e-11);
    EXPECT_NEAR(view->GetPlacement().m_originLon, 0.0313810122, 5e-11);
    double clickLat, clickLon;
    OffsetToGeo(0.0, 0.0, -300 * 1000.0, 400 * 1000.0, clickLat, clickLon);
    EXPECT_NEAR(clickLat, -0.04712388981, 5e-12);
    EXPECT_NEAR(clickLon, 0.06283185308, 5e-12);
    // The east-west step took the clicked point's latitude, the drawing takes the
    // new origin's: the point lands a third of a pixel right of the centre.
    double north, east;
    GeoToOffset(view->GetPlacement().m_originLat, view->GetPlacement().m_originLon, clickLat, clickLon, north, east);
    EXPECT_NEAR(east / 500.0, 400.33, 0.005);
    EXPECT_NEAR(-(north / 500.0), 300.0, 1e-6);
}

TEST_F(DaltrixViewMouseTest, ShiftOrControlChangesNothing)
{
    Click(Qt::LeftButton, {400, 300}, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    EXPECT_NEAR(view->GetPlacement().m_originLat, -0.0235619449, 5e-11);
    EXPECT_NEAR(view->GetPlacement().m_originLon, 0.0313810122, 5e-11);
}

TEST_F(DaltrixViewMouseTest, AnOddWidthDropsTheHalfPixel)
{
    Click(Qt::LeftButton, {400, 300});
    const double lat = view->GetPlacement().m_originLat, lon = view->GetPlacement().m_originLon;
    view->SetPlacement({0.0, 0.0, 1000.0});
    frame.resize(801, 600);
    view->setGeometry(0, 0, 801, 600);

    Click(Qt::LeftButton, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_originLat, lat);
    EXPECT_EQ(view->GetPlacement().m_originLon, lon);
}

// While a button is held, the platform hands every move and press to the view,
// wherever the pointer is. The read-outs follow the pointer only over the view,
// and a press off the view does nothing to it.
TEST_F(DaltrixViewMouseTest, WithAButtonHeldOnlyWhatHappensOverTheViewReachesIt)
{
    frame.resize(1000, 700); // the view stays 800 x 600 at the top-left
    QWindow* window = frame.windowHandle();
    QTest::mouseMove(window, {400, 300});
    QTest::mousePress(window, Qt::LeftButton, {}, {400, 300});
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    const double lat = view->GetPlacement().m_originLat, lon = view->GetPlacement().m_originLon;
    const std::size_t reported = pointer.positions.size();

    for (const QPoint outside :
         {QPoint(900, 300), QPoint(400, 650), QPoint(800, 0), QPoint(-20, 300), QPoint(1200, 900)}) {
        QTest::mouseMove(window, outside);
        EXPECT_EQ(pointer.positions.size(), reported) << outside.x() << "," << outside.y();
    }
    QTest::mousePress(window, Qt::RightButton, {}, {900, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    EXPECT_EQ(view->GetPlacement().m_originLat, lat);
    EXPECT_EQ(view->GetPlacement().m_originLon, lon);

    // Back over the view, with both buttons still held, the read-outs follow again.
    QTest::mouseMove(window, {2, 3});
    double pointerLat, pointerLon;
    OffsetToGeo(lat, lon, -3 * 500.0, 2 * 500.0, pointerLat, pointerLon);
    ASSERT_EQ(pointer.positions.size(), reported + 1);
    EXPECT_EQ(pointer.positions.back().lat, pointerLat);
    EXPECT_EQ(pointer.positions.back().lon, pointerLon);
    QTest::mouseRelease(window, Qt::RightButton, {}, {2, 3});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {2, 3});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
}

TEST_F(DaltrixViewMouseTest, ADoubleClickZoomsOneStep)
{
    // Through the window, as the platform delivers it: press, release, double
    // click, release.
    QTest::mouseDClick(frame.windowHandle(), Qt::LeftButton, {}, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
}

TEST_F(DaltrixViewMouseTest, FourteenLeftClicksReachTheFinestScaleAndTheFifteenthOnlyRecentres)
{
    for (int click = 0; click < 14; ++click)
        Click(Qt::LeftButton, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kFinestMetresPerPixel);

    const double lat = view->GetPlacement().m_originLat, lon = view->GetPlacement().m_originLon;
    Click(Qt::LeftButton, {100, 100});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kFinestMetresPerPixel);
    EXPECT_GT(view->GetPlacement().m_originLat, lat);
    EXPECT_LT(view->GetPlacement().m_originLon, lon);
}

TEST_F(DaltrixViewMouseTest, FourRightClicksReachTheCoarsestScaleAndTheFifthOnlyRecentres)
{
    for (int click = 0; click < 4; ++click)
        Click(Qt::RightButton, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kCoarsestMetresPerPixel);

    const double lon = view->GetPlacement().m_originLon;
    Click(Qt::RightButton, {700, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kCoarsestMetresPerPixel);
    EXPECT_GT(view->GetPlacement().m_originLon, lon);
}

TEST_F(DaltrixViewMouseTest, TheEndsOfTheLadderAreStrict)
{
    struct Step {
        Qt::MouseButton button;
        double before;
        double after;
    };
    constexpr double kIn = CMapPlacement::kZoomInLimit;
    constexpr double kOut = CMapPlacement::kZoomOutLimit;
    for (const Step& step : {Step{Qt::LeftButton, kIn, kIn}, Step{Qt::LeftButton, 0.1000001, 0.05000005},
                             Step{Qt::RightButton, kOut, kOut}, Step{Qt::RightButton, 9999.0, 19998.0}}) {
        SetScale(*view, step.before);
        Click(step.button, {400, 300});
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, step.after) << "from " << step.before;
    }
}

TEST_F(DaltrixViewMouseTest, ALeftThenARightClickRestoreTheScaleButNotTheOrigin)
{
    Click(Qt::LeftButton, {100, 500});
    Click(Qt::RightButton, {100, 500});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    // Each click re-centres on its own clicked point.
    EXPECT_NE(view->GetPlacement().m_originLat, 0.0);
    EXPECT_NE(view->GetPlacement().m_originLon, 0.0);
}

TEST_F(DaltrixViewMouseTest, RightClickInSelectModeOnlyRecentres)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {20.5, 10.5, 1}});
    doc.SetContents(std::move(contents));
    doc.SelectLine(1);
    selection.lines.clear();
    view->OnZoomMode();
    Click(Qt::RightButton, {400, 300});

    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    EXPECT_EQ(view->GetPlacement().m_originLat, 0.0);
    EXPECT_NEAR(view->GetPlacement().m_originLon, -6.98287e-05, 5e-10);
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[0].get());
    EXPECT_TRUE(selection.lines.empty());
}

TEST_F(DaltrixViewMouseTest, LeftClickInSelectModeSelectsTheNearestDrawingAndReportsItsLine)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{100.5, 100.5, 0}, {300.5, 100.5, 1}})->SetLineNumber(5);
    AddPixelPath(contents, {{100.5, 200.5, 0}, {300.5, 200.5, 1}})->SetLineNumber(9);
    doc.SetContents(std::move(contents));
    view->OnZoomMode();

    Click(Qt::LeftButton, {200, 200});
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[1].get());
    EXPECT_EQ(selection.lines, std::vector<int>{9});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    const QImage image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::black));

    // Far from every drawing the selection stays.
    Click(Qt::LeftButton, {700, 500});
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[1].get());
    EXPECT_EQ(selection.lines, (std::vector<int>{9, 9}));
}

TEST_F(DaltrixViewMouseTest, APointerMoveReportsTheGroundPositionInBothModes)
{
    // QTest takes the point (0, 0) for "the centre", so this move is sent as is.
    QMouseEvent toCorner(QEvent::MouseMove, QPointF(0, 0), view->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(view, &toCorner);
    ASSERT_EQ(pointer.positions.size(), 1u);
    EXPECT_EQ(pointer.positions[0].lat, 0.0);
    EXPECT_EQ(pointer.positions[0].lon, 0.0);

    // One pixel is 1000 metres south and east of the origin.
    view->OnZoomMode();
    QTest::mouseMove(view, {1, 1});
    ASSERT_EQ(pointer.positions.size(), 2u);
    double lat, lon;
    OffsetToGeo(0.0, 0.0, -1000.0, 1000.0, lat, lon);
    EXPECT_EQ(pointer.positions[1].lat, lat);
    EXPECT_EQ(pointer.positions[1].lon, lon);
}

TEST_F(DaltrixViewMouseTest, TheZoomModeCommandTogglesTheCheckAndNothingElse)
{
    CSceneryContents contents;
    AddPixelPath(contents, {{10.5, 10.5, 0}, {20.5, 10.5, 1}});
    doc.SetContents(std::move(contents));
    doc.SelectLine(1);
    CCmdUI zoom(ID_ZOOM_MODE);
    ASSERT_TRUE(view->OnUpdateCmdMsg(zoom));
    EXPECT_EQ(zoom.GetCheck(), 1);

    ASSERT_TRUE(view->OnCmdMsg(ID_ZOOM_MODE));
    ASSERT_TRUE(view->OnUpdateCmdMsg(zoom));
    EXPECT_EQ(zoom.GetCheck(), 0);
    EXPECT_EQ(view->GetZoomMode(), 0);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    EXPECT_EQ(view->GetPlacement().m_originLat, 0.0);
    EXPECT_EQ(view->GetPlacement().m_originLon, 0.0);
    EXPECT_EQ(doc.GetSelected(), doc.GetObjects()[0].get());

    view->OnCmdMsg(ID_ZOOM_MODE);
    view->OnUpdateCmdMsg(zoom);
    EXPECT_EQ(zoom.GetCheck(), 1);
}

// Turns of the wheel, drags with the middle button and the keys that move the
// map, over a view whose document draws a cross at the centre pixel (400, 300)
// and a long line along row 200, seven tenths of a pixel below its top edge.
class DaltrixViewNavigationTest : public DaltrixViewMouseTest {
protected:
    DaltrixViewNavigationTest()
    {
        CSceneryContents contents;
        AddPixelPath(contents, {{390.5, 300.5, 0}, {410.5, 300.5, 1}, {400.5, 290.5, 0}, {400.5, 310.5, 1}});
        AddPixelPath(contents, {{50.5, 200.7, 0}, {750.5, 200.7, 1}});
        doc.SetContents(std::move(contents));
    }

    void Wheel(QPoint pixel, int delta)
    {
        QWheelEvent turn(QPointF(pixel), view->mapToGlobal(QPointF(pixel)), {}, {0, delta}, Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &turn);
    }

    bool Drawn(QPoint pixel) const { return view->grab().toImage().pixelColor(pixel) == QColor(Qt::black); }

    // Where the ground position now lies on the view.
    QPointF PixelOf(GeoPosition ground) const
    {
        double x, y;
        view->GetPlacement().GeoToPixel(ground.lat, ground.lon, x, y);
        return {x, y};
    }
};

// One notch in, one out, two out, one in; then two half notches. Each leaves the
// drawn lines under the pointer where they were, whether the pointer rests on
// the middle of a pixel or off it.
TEST_F(DaltrixViewNavigationTest, TheWheelZoomsAboutThePointerAndKeepsTheLineUnderIt)
{
    for (const QPoint pointer : {QPoint(400, 300), QPoint(250, 200), QPoint(600, 200)}) {
        view->SetPlacement({});
        ASSERT_TRUE(Drawn(pointer));
        const struct {
            int delta;
            double metresPerPixel;
        } turns[] = {{120, 500.0}, {-120, 1000.0}, {-120, 2000.0}, {-120, 4000.0}, {120, 2000.0},
                     {60, 2000.0}, {60, 1000.0},   {-60, 1000.0},  {-60, 2000.0}};
        for (const auto& turn : turns) {
            Wheel(pointer, turn.delta);
            EXPECT_EQ(view->GetPlacement().m_metresPerPixel, turn.metresPerPixel) << turn.delta;
            EXPECT_TRUE(Drawn(pointer)) << pointer.x() << "," << pointer.y() << " after " << turn.delta << " to "
                                        << turn.metresPerPixel;
        }
    }
}

TEST_F(DaltrixViewNavigationTest, ANotchInAndOneOutGiveTheOriginBack)
{
    view->OnZoomMode(); // the wheel zooms in select mode too
    const GeoPosition origin{view->GetPlacement().m_originLat, view->GetPlacement().m_originLon};
    Wheel({123, 456}, 120);
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    Wheel({123, 456}, -120);
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    const QPointF back = PixelOf(origin);
    EXPECT_LT(std::abs(back.x()), 1e-6);
    EXPECT_LT(std::abs(back.y()), 1e-6);
}

TEST_F(DaltrixViewNavigationTest, TurnsAddUpToNotchesAndATurnBackDropsTheRest)
{
    Wheel({400, 300}, 60);
    Wheel({400, 300}, -60);
    Wheel({400, 300}, 60);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    Wheel({400, 300}, 240);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 250.0);
    Wheel({400, 300}, -100);
    Wheel({400, 300}, -20);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
}

// The wheel and the keys step along the clicks' ladder; at its ends nothing moves.
TEST_F(DaltrixViewNavigationTest, TheWheelAndTheKeysStopAtTheEndsOfTheLadder)
{
    // Each of the actions leaves the placement as it was before the first.
    const auto expectStill = [&](const char* end,
                                 const std::vector<std::pair<const char*, std::function<void()>>>& actions) {
        const CMapPlacement before = view->GetPlacement();
        for (const auto& [what, act] : actions) {
            act();
            EXPECT_EQ(view->GetPlacement().m_metresPerPixel, before.m_metresPerPixel) << end << ": " << what;
            EXPECT_EQ(view->GetPlacement().m_originLat, before.m_originLat) << end << ": " << what;
            EXPECT_EQ(view->GetPlacement().m_originLon, before.m_originLon) << end << ": " << what;
        }
    };
    for (int notch = 0; notch < 14; ++notch)
        Wheel({100, 100}, 120);
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kFinestMetresPerPixel);
    expectStill("finest",
                {{"a notch in",
                  [&] {
                      Wheel({100, 100}, 120);
                  }},
                 {"+", [&] { QTest::keyClick(view, Qt::Key_Plus); }},
                 {"=", [&] { QTest::keyClick(view, Qt::Key_Equal); }}});

    for (int step = 0; step < 18; ++step)
        QTest::keyClick(view, Qt::Key_Minus);
    ASSERT_EQ(view->GetPlacement().m_metresPerPixel, CMapPlacement::kCoarsestMetresPerPixel);
    expectStill("coarsest",
                {{"a notch out",
                  [&] {
                      Wheel({700, 500}, -120);
                  }},
                 {"-", [&] { QTest::keyClick(view, Qt::Key_Minus); }}});
}

TEST_F(DaltrixViewNavigationTest, TheWheelTellsTheGroundThatComesUnderThePointer)
{
    QTest::mouseMove(view, {250, 200});
    ASSERT_EQ(pointer.positions.size(), 1u);
    Wheel({250, 200}, 120);
    ASSERT_EQ(pointer.positions.size(), 2u);
    const GeoPosition now = view->GetPlacement().PixelToGeo(250, 200);
    EXPECT_EQ(pointer.positions[1].lat, now.lat);
    EXPECT_EQ(pointer.positions[1].lon, now.lon);
    Wheel({250, 200}, 60);
    EXPECT_EQ(pointer.positions.size(), 2u);
}

// A drag with the middle button moves what was under the pointer with it, by
// the very pixels the pointer moved, in both modes, and neither zooms nor
// selects.
TEST_F(DaltrixViewNavigationTest, AMiddleDragMovesTheMapByTheDrag)
{
    for (const int zoomMode : {1, 0}) {
        view->SetPlacement({});
        if (view->GetZoomMode() != zoomMode)
            view->OnZoomMode();
        QTest::mousePress(view, Qt::MiddleButton, {}, {400, 300});
        for (const QPoint step : {QPoint(410, 295), QPoint(425, 288), QPoint(437, 279)})
            QTest::mouseMove(view, step);
        QTest::mouseRelease(view, Qt::MiddleButton, {}, {437, 279});
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0) << zoomMode;
        EXPECT_EQ(doc.GetSelected(), nullptr) << zoomMode;
        EXPECT_TRUE(selection.lines.empty()) << zoomMode;
        EXPECT_TRUE(Drawn({437, 279})) << zoomMode;
        // The cross's ends moved as its middle did.
        EXPECT_TRUE(Drawn({437 - 10, 279})) << zoomMode;
        EXPECT_TRUE(Drawn({437, 279 + 10})) << zoomMode;
        EXPECT_FALSE(Drawn({400, 300})) << zoomMode;
    }
}

// The drag follows the pointer beyond the view and the window until the button
// comes up; the read-outs follow it only over the view.
TEST_F(DaltrixViewNavigationTest, AMiddleDragFollowsThePointerOffTheViewUntilRelease)
{
    frame.resize(1000, 700); // the view stays 800 x 600 at the top-left
    QWindow* window = frame.windowHandle();
    const GeoPosition grabbed = view->GetPlacement().PixelToGeo(400.5, 300.5);
    QTest::mouseMove(window, {400, 300});
    QTest::mousePress(window, Qt::MiddleButton, {}, {400, 300});
    const std::size_t reported = pointer.positions.size();
    for (const QPoint outside : {QPoint(900, 300), QPoint(400, 650), QPoint(-20, 300), QPoint(1200, 900)}) {
        QTest::mouseMove(window, outside);
        const QPointF at = PixelOf(grabbed);
        EXPECT_NEAR(at.x(), outside.x() + 0.5, 1e-6) << outside.x() << "," << outside.y();
        EXPECT_NEAR(at.y(), outside.y() + 0.5, 1e-6) << outside.x() << "," << outside.y();
        EXPECT_EQ(pointer.positions.size(), reported) << outside.x() << "," << outside.y();
    }
    QTest::mouseRelease(window, Qt::MiddleButton, {}, {1200, 900});
    const CMapPlacement released = view->GetPlacement();
    QTest::mouseMove(window, {300, 200});
    EXPECT_EQ(view->GetPlacement().m_originLat, released.m_originLat);
    EXPECT_EQ(view->GetPlacement().m_originLon, released.m_originLon);
    EXPECT_EQ(pointer.positions.size(), reported + 1);
}

// A release that went elsewhere, as when another program took the pointer,
// ends the drag at the next move.
TEST_F(DaltrixViewNavigationTest, AMoveWithoutTheMiddleButtonEndsTheDrag)
{
    QTest::mousePress(view, Qt::MiddleButton, {}, {400, 300});
    QMouseEvent lost(QEvent::MouseMove, QPointF(420, 310), view->mapToGlobal(QPointF(420, 310)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &lost);
    const CMapPlacement placement = view->GetPlacement();
    QTest::mouseMove(view, {450, 350});
    EXPECT_EQ(view->GetPlacement().m_originLat, placement.m_originLat);
    EXPECT_EQ(view->GetPlacement().m_originLon, placement.m_originLon);
}

// Right shows more of the east, so the map moves left, by a quarter of the
// view's width; up and down by a quarter of its height.
TEST_F(DaltrixViewNavigationTest, TheArrowKeysMoveTheMapByAQuarterOfTheView)
{
    const struct {
        Qt::Key key;
        QPoint moved;
    } keys[] = {
        {Qt::Key_Right, {-200, 0}},
        {Qt::Key_Left, {200, 0}},
        {Qt::Key_Down, {0, -150}},
        {Qt::Key_Up, {0, 150}},
    };
    for (const auto& [key, moved] : keys) {
        view->SetPlacement({});
        QTest::keyClick(view, key);
        const QPoint centre = QPoint(400, 300) + moved;
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0) << key;
        EXPECT_TRUE(Drawn(centre)) << key;
        EXPECT_TRUE(Drawn(centre + QPoint(9, 0))) << key;
        EXPECT_TRUE(Drawn(centre + QPoint(0, -9))) << key;
        EXPECT_FALSE(Drawn({400, 300})) << key;
    }
}

// "+" is typed with Shift on most keyboards, and "=" shares its key.
TEST_F(DaltrixViewNavigationTest, PlusEqualsAndMinusZoomAboutTheCentre)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double metresPerPixel;
    } keys[] = {
        {Qt::Key_Plus, Qt::ShiftModifier, 500.0},    {Qt::Key_Plus, Qt::KeypadModifier, 500.0},
        {Qt::Key_Equal, Qt::NoModifier, 500.0},      {Qt::Key_Minus, Qt::NoModifier, 2000.0},
        {Qt::Key_Minus, Qt::KeypadModifier, 2000.0},
    };
    for (const auto& [key, modifiers, metresPerPixel] : keys) {
        view->SetPlacement({});
        const GeoPosition centre = view->GetPlacement().PixelToGeo(400.5, 300.5);
        QTest::keyClick(view, key, modifiers);
        EXPECT_EQ(view->GetPlacement().m_metresPerPixel, metresPerPixel) << key;
        const QPointF at = PixelOf(centre);
        EXPECT_NEAR(at.x(), 400.5, 1e-6) << key;
        EXPECT_NEAR(at.y(), 300.5, 1e-6) << key;
    }
}

// Keys held with Control, Alt or the system key belong to shortcuts.
TEST_F(DaltrixViewNavigationTest, TheKeysDoNothingWithControlOrAlt)
{
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Plus, Qt::Key_Minus}) {
            QTest::keyClick(view, key, modifier);
            EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0) << key;
            EXPECT_EQ(view->GetPlacement().m_originLat, 0.0) << key;
            EXPECT_EQ(view->GetPlacement().m_originLon, 0.0) << key;
        }
    }
}

TEST_F(DaltrixViewNavigationTest, AClickWithAnyButtonGivesTheViewTheFocus)
{
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        view->clearFocus();
        ASSERT_FALSE(view->hasFocus());
        QTest::mouseClick(view, button, {}, {20, 20});
        EXPECT_TRUE(view->hasFocus()) << button;
    }
}

// The screen shows the scale bar at the bottom left; a printed page does not.
TEST_F(DaltrixViewTest, TheScaleBarIsOnTheScreenOnly)
{
    const CRecordingDC screen = Paint();
    // At 1000 metres per pixel about the equator a pixel is 1001 metres.
    ASSERT_EQ(screen.GetTexts().size(), 1u);
    EXPECT_EQ(screen.GetTexts()[0].text, "100 km");
    EXPECT_EQ(screen.GetRects().size(), 6u);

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

// A document whose blocks open on lines 2, 5 and 8: a 100-metre drawing, one
// 2000 kilometres across and one that draws nothing.
class DaltrixViewGoToLineTest : public DaltrixViewMouseTest {
protected:
    DaltrixViewGoToLineTest()
    {
        EXPECT_TRUE(doc.OnOpenDocument(m_file.Path()));
        view->OnInitialUpdate();
    }

    // Where the middle of the block's drawing lies on the view.
    QPointF MiddleOf(const CSceneryObject& object) const
    {
        const GeoBounds& bounds = object.GetBounds();
        const GeoPosition middle = bounds.Middle();
        double x, y;
        view->GetPlacement().GeoToPixel(middle.lat, middle.lon, x, y);
        return {x, y};
    }

    const ScratchFile m_file{"; blocks\n"
                             "RefPoint N10d0m0s E20d0m0s 0 1.0\n"
                             "MoveTo 0 0 0\nDrawTo 100 0 40\n"
                             "RefPoint N11d0m0s E21d0m0s 0 1000.0\n"
                             "MoveTo -1000 0 0\nDrawTo 1000 0 300\n"
                             "RefPoint S5d0m0s W7d0m0s 0 1.0\n"
                             "; nothing drawn\n"};
};

// Whatever the scale before, the block shows whole at the finest scale of the
// ladder at which it fits, as Home shows the whole drawing.
TEST_F(DaltrixViewGoToLineTest, ShowsTheBlockWholeAtTheFinestScaleAtWhichItFits)
{
    const struct {
        int line;
        int selectedLine;
        double metresPerPixel;
    } cases[] = {
        // 100 metres need more than 800 pixels at 1000 / 2^13 metres a pixel.
        {3, 2, 1000.0 / 4096},
        {2, 2, 1000.0 / 4096},
        // 2000 kilometres need 4000 metres a pixel on 800 pixels.
        {5, 5, 4000.0},
        {7, 5, 4000.0},
    };
    for (const double before : {CMapPlacement::kFinestMetresPerPixel, 1000.0, CMapPlacement::kCoarsestMetresPerPixel}) {
        for (const auto& c : cases) {
            SetScale(*view, before);
            ASSERT_TRUE(view->GoToLine(c.line)) << c.line;
            EXPECT_EQ(doc.GetSelectedLine(), c.selectedLine) << c.line;
            EXPECT_EQ(selection.lines.back(), c.selectedLine) << c.line;
            EXPECT_EQ(view->GetPlacement().m_metresPerPixel, c.metresPerPixel) << c.line << " from " << before;
            const QPointF middle = MiddleOf(*doc.GetSelected());
            EXPECT_NEAR(middle.x(), 400.0, 1e-6) << c.line;
            EXPECT_NEAR(middle.y(), 300.0, 1e-6) << c.line;
            EXPECT_TRUE(view->GetPlacement().Shows(doc.GetSelected()->GetBounds(), {800, 600})) << c.line;
        }
    }
    // The small block is drawn in red across half the view.
    ASSERT_TRUE(view->GoToLine(2));
    const QImage image = view->grab().toImage();
    int red = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            red += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    }
    EXPECT_GE(red, 400);
}

TEST_F(DaltrixViewGoToLineTest, ABlockThatDrawsNothingIsFoundAtItsReferencePoint)
{
    ASSERT_TRUE(view->GoToLine(9));
    EXPECT_EQ(doc.GetSelectedLine(), 8);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    double x, y;
    view->GetPlacement().GeoToPixel(DmsToRadians("S5d0m0s"), DmsToRadians("W7d0m0s"), x, y);
    EXPECT_NEAR(x, 400.0, 1e-6);
    EXPECT_NEAR(y, 300.0, 1e-6);
}

TEST_F(DaltrixViewGoToLineTest, ALineBeforeTheFirstBlockChangesNothing)
{
    ASSERT_TRUE(view->GoToLine(6));
    const CMapPlacement placement = view->GetPlacement();
    EXPECT_FALSE(view->GoToLine(1));
    EXPECT_EQ(doc.GetSelectedLine(), 5);
    EXPECT_EQ(selection.lines, std::vector<int>{5});
    EXPECT_EQ(view->GetPlacement().m_originLat, placement.m_originLat);
    EXPECT_EQ(view->GetPlacement().m_originLon, placement.m_originLon);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, placement.m_metresPerPixel);
}

} // namespace

namespace {

const QColor kMeasureColour(0, 112, 255);

// Measure mode over the navigation test's view, its reports recorded.
class DaltrixViewMeasureTest : public DaltrixViewNavigationTest {
protected:
    DaltrixViewMeasureTest() { view->SetMeasureObserver(&measure); }

    CMapPlacement Placement() const { return view->GetPlacement(); }

    RecordingMeasureObserver measure;
};

TEST_F(DaltrixViewMeasureTest, LeftClicksAddPointsARightClickOrEscEndsTheLineAndTheNextClickStartsAnother)
{
    view->OnMeasureMode();
    ASSERT_TRUE(view->IsMeasuring());
    const CMapPlacement placed = Placement();
    Click(Qt::LeftButton, {100, 100});
    Click(Qt::LeftButton, {400, 100});
    Click(Qt::LeftButton, {400, 400});
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 3u);
    // The clicks measure; they move nothing and select nothing.
    EXPECT_EQ(Placement(), placed);
    EXPECT_TRUE(selection.lines.empty());
    ASSERT_FALSE(measure.reports.empty());
    // 300 pixels east, then 300 south, of 1000 metres each, about the equator.
    EXPECT_NEAR(measure.reports.back().totalMetres, 600000.0, 200.0);
    EXPECT_EQ(measure.reports.back().metresPerPixel, 1000.0);

    Click(Qt::RightButton, {250, 250});
    EXPECT_EQ(Placement(), placed);
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 3u);
    Click(Qt::LeftButton, {10, 10});
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 1u);
    Click(Qt::LeftButton, {20, 10});
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 2u);
    Click(Qt::LeftButton, {30, 10});
    EXPECT_EQ(view->GetMeasureLine().Points().size(), 1u);
    EXPECT_TRUE(measure.reports.back().measuring);
}

TEST_F(DaltrixViewMeasureTest, LeavingMeasureModeReturnsToTheModeBefore)
{
    for (const int mode : {1, 0}) {
        if (view->GetZoomMode() != mode)
            view->OnZoomMode();
        view->OnMeasureMode();
        Click(Qt::LeftButton, {100, 100});
        view->OnMeasureMode();
        EXPECT_FALSE(view->IsMeasuring());
        EXPECT_TRUE(view->GetMeasureLine().IsEmpty());
        EXPECT_FALSE(measure.reports.back().measuring);
        EXPECT_EQ(view->GetZoomMode(), mode);
    }
    // Zoom mode again: a left click zooms.
    if (view->GetZoomMode() != 1)
        view->OnZoomMode();
    Click(Qt::LeftButton, {400, 300});
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);

    // The zoom-mode button switches the mode as ever and ends measure mode.
    view->OnMeasureMode();
    view->OnZoomMode();
    EXPECT_FALSE(view->IsMeasuring());
    EXPECT_EQ(view->GetZoomMode(), 0);
}

TEST_F(DaltrixViewMeasureTest, TheWheelTheMiddleDragAndTheKeysKeepWorking)
{
    view->OnMeasureMode();
    Wheel({400, 300}, 120);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 500.0);
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(view->GetPlacement().m_metresPerPixel, 1000.0);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_GT(view->GetPlacement().m_originLon, 0.0);
    const double lat = view->GetPlacement().m_originLat;
    QTest::mousePress(view, Qt::MiddleButton, {}, {400, 300});
    QTest::mouseMove(view, {400, 350});
    QTest::mouseRelease(view, Qt::MiddleButton, {}, {400, 350});
    EXPECT_GT(view->GetPlacement().m_originLat, lat);
    EXPECT_TRUE(view->IsMeasuring());
}

// The line is on the screen in its own colour, over the map, and follows the
// ground when the map moves; a printed page never shows it.
TEST_F(DaltrixViewMeasureTest, TheLineShowsOnTheScreenOnlyInAColourOfItsOwn)
{
    view->OnMeasureMode();
    Click(Qt::LeftButton, {100, 400});
    Click(Qt::LeftButton, {700, 400});
    ASSERT_NE(kMeasureColour, QColor(Qt::black));
    ASSERT_NE(kMeasureColour, QColor(Qt::red));
    QImage image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(400, 400), kMeasureColour);
    // The map moves down a quarter of the view, and the line with it.
    QTest::keyClick(view, Qt::Key_Up);
    image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(400, 400 + view->height() / 4), kMeasureColour);
    EXPECT_NE(image.pixelColor(400, 400), kMeasureColour);

    CRecordingDC page({4800, 6600});
    page.SetPrinting(true);
    view->OnDraw(&page);
    for (const RecordedLine& line : page.GetLines())
        EXPECT_EQ(line.colour, RGB(0, 0, 0));
    EXPECT_TRUE(page.GetRects().empty());
}

// Each way of moving the map is a step, and the side buttons step through them;
// a second press of a button in quick succession is a step of its own.
TEST_F(DaltrixViewNavigationTest, TheSideButtonsStepThroughEveryWayOfMovingTheMap)
{
    std::vector<CMapPlacement> shown{view->GetPlacement()};
    Click(Qt::LeftButton, {100, 100});
    shown.push_back(view->GetPlacement());
    Wheel({300, 200}, 120);
    shown.push_back(view->GetPlacement());
    QTest::keyClick(view, Qt::Key_Left);
    shown.push_back(view->GetPlacement());
    QTest::keyClick(view, Qt::Key_Minus);
    shown.push_back(view->GetPlacement());
    QTest::mousePress(view, Qt::MiddleButton, {}, {400, 300});
    QTest::mouseMove(view, {420, 330});
    QTest::mouseRelease(view, Qt::MiddleButton, {}, {420, 330});
    shown.push_back(view->GetPlacement());
    view->OnViewWholeDrawing();
    shown.push_back(view->GetPlacement());
    if (view->GetZoomMode() != 0)
        view->OnZoomMode();
    Click(Qt::RightButton, {500, 500});
    shown.push_back(view->GetPlacement());
    ASSERT_TRUE(view->GoToLine(1));
    shown.push_back(view->GetPlacement());
    for (std::size_t i = 1; i < shown.size(); ++i)
        ASSERT_NE(shown[i], shown[i - 1]) << i;

    for (std::size_t i = shown.size() - 1; i-- > 0;) {
        QTest::mouseClick(view, Qt::BackButton, {}, {10, 10});
        EXPECT_EQ(view->GetPlacement(), shown[i]) << i;
    }
    QTest::mouseClick(view, Qt::BackButton, {}, {10, 10});
    EXPECT_EQ(view->GetPlacement(), shown.front());
    QTest::mouseClick(view, Qt::ForwardButton, {}, {10, 10});
    EXPECT_EQ(view->GetPlacement(), shown[1]);
    QTest::mouseDClick(frame.windowHandle(), Qt::ForwardButton, {}, {10, 10});
    EXPECT_EQ(view->GetPlacement(), shown[3]);
}

TEST_F(DaltrixViewNavigationTest, TheHistoryKeepsFiftyStepsAndANewStepDropsTheOnesAhead)
{
    const CMapPlacement start = view->GetPlacement();
    for (int step = 0; step < 60; ++step)
        QTest::keyClick(view, Qt::Key_Right);
    std::vector<CMapPlacement> back;
    for (int step = 0; step < 51; ++step) {
        view->OnViewBack();
        back.push_back(view->GetPlacement());
    }
    // The 51st step back finds no more.
    EXPECT_EQ(back[50], back[49]);
    EXPECT_NE(back[49], start);
    EXPECT_GT(back[49].m_originLon, start.m_originLon);

    const CMapPlacement ahead = view->GetPlacement();
    QTest::keyClick(view, Qt::Key_Down);
    const CMapPlacement stepped = view->GetPlacement();
    view->OnViewForward();
    EXPECT_EQ(view->GetPlacement(), stepped);
    view->OnViewBack();
    EXPECT_EQ(view->GetPlacement(), ahead);
}

// Nothing to go back to at a ladder's end: a turn that moves nothing is no step.
TEST_F(DaltrixViewNavigationTest, WhatMovesNothingIsNoStep)
{
    CMapPlacement finest = view->GetPlacement();
    finest.m_metresPerPixel = CMapPlacement::kFinestMetresPerPixel;
    view->SetPlacement(finest);
    view->OnInitialUpdate();
    Wheel({100, 100}, 120);
    QTest::keyClick(view, Qt::Key_Plus);
    CCmdUI back(ID_VIEW_BACK);
    view->OnUpdateCmdMsg(back);
    EXPECT_FALSE(back.IsEnabled());
    QTest::keyClick(view, Qt::Key_Minus);
    view->OnUpdateCmdMsg(back);
    EXPECT_TRUE(back.IsEnabled());
    // A new document starts a new history.
    view->OnInitialUpdate();
    view->OnUpdateCmdMsg(back);
    EXPECT_FALSE(back.IsEnabled());
}

} // namespace
