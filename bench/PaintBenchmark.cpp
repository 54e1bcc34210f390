// Painting: a full repaint into a 1920 x 1080 image, of the whole extent and
// zoomed to 2 metres per pixel, beside drawing the same segments with one
// QPainter::drawLine each. Usage:
//   daltrix-bench-paint FILE FULL-NAME ZOOM-NAME [benchmark options]
// prints "FULL-NAME: X ms, ..." and "ZOOM-NAME: X ms, ..." in elapsed time, what
// a user waits for, and the processor time of every thread of the same runs on
// the error stream.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchmarkRun.h"
#include "framework/qt/PainterDC.h"
#include "map/MapDrawing.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/ClickPositions.h"
#include "tests/support/PlainDrawing.h"

namespace {

constexpr CSize kScreen{1920, 1080};

template <class DeviceContext, class Drawing>
void Paint(QImage& image, Drawing draw)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    DeviceContext dc(painter, kScreen);
    draw(dc);
}

void Register(const std::string& name, const CDaltrixDoc& doc, QImage& image, CMapPlacement placement)
{
    benchmark::RegisterBenchmark((name + "Drawing").c_str(),
                                 [&doc, &image, placement](benchmark::State& state) {
                                     for (auto _ : state)
                                         Paint<CPainterDC>(image, [&](CDC& dc) {
                                             MapDrawing drawing = DrawingOf(doc, placement);
                                             drawing.twoParts = true;
                                             DrawMap(dc, drawing);
                                         });
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Repetitions(5);
    benchmark::RegisterBenchmark((name + "Plain").c_str(),
                                 [&doc, &image, placement](benchmark::State& state) {
                                     for (auto _ : state)
                                         Paint<CPlainPainterDC>(image, [&](CDC& dc) { PlainDraw(doc, dc, placement); });
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Repetitions(5);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: daltrix-bench-paint FILE FULL-NAME ZOOM-NAME [benchmark options]\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const std::string fullName = argv[2];
    const std::string zoomName = argv[3];
    CDaltrixDoc doc;
    if (!doc.OnOpenDocument(argv[1])) {
        std::fprintf(stderr, "%s cannot be read\n", argv[1]);
        return 1;
    }
    // One object is selected, as after a click, so that a red one is drawn too.
    for (const GeoPosition& click : ClickPositions(doc, 2, 7))
        doc.SelectNearest(click.lat, click.lon);

    QImage image(kScreen.cx, kScreen.cy, QImage::Format_RGB32);
    Register("Full", doc, image, WholeExtent(doc, kScreen));
    Register("Zoom", doc, image, CentredAt(doc, kScreen, 2.0));

    argv[3] = argv[0];
    std::map<std::string, ElapsedRun> best;
    RunBenchmarks(argc - 3, argv + 3, &best);
    for (const char* figure : {"Full", "Zoom"}) {
        const std::string drawing = std::string(figure) + "Drawing";
        const std::string plain = std::string(figure) + "Plain";
        if (!best.contains(drawing) || !best.contains(plain))
            return 1;
        const std::string& name = figure == std::string("Full") ? fullName : zoomName;
        const ElapsedRun& drawn = best.at(drawing);
        const ElapsedRun& baseline = best.at(plain);
        PrintProcessorTimes(name, drawn.processor, baseline.processor);
        PrintFigure(name, drawn.elapsed * 1e3, baseline.elapsed * 1e3, "ms");
    }
    return 0;
}
