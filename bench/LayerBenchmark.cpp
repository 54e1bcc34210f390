// Reference layers: a repaint at 1920 x 1080 of a 20,000 x 20,000 GeoTIFF with
// overviews, seen whole and at 1 metre a pixel, beside gdalwarp of the same
// view; a vector layer of a million vertices beside the same vertices drawn as
// scenery lines and beside gdal_rasterize of the same view; and the peak memory
// of the repaints beside GDAL's block cache. Usage:
//   daltrix-bench-layers SCENERY-FILE FOLDER [benchmark options]
// writes its layers into FOLDER and prints
//   layer-raster-whole, layer-raster-zoom: X ms, baseline (gdalwarp) Y ms
//   layer-vector-1m: X ms, baseline (the same vertices as scenery) Y ms
//   layer-vector-1m-rasterize: X ms, baseline (gdal_rasterize) Y ms
//   layer-raster-peak: X MB, baseline (the block cache) 64 MB, the peak of
//   every run above what the process held with the layers open
// in elapsed time; gdalwarp and gdal_rasterize are started anew each run, as
// they are used.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gdal_priv.h>
#include <map>
#include <ogrsf_frmts.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/BenchmarkRun.h"
#include "framework/qt/PainterDC.h"
#include "layers/ReferenceLayer.h"
#include "map/MapDrawing.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/SceneryObject.h"

extern char** environ;

namespace {

constexpr CSize kScreen{1920, 1080};
constexpr int kRasterSide = 20'000;
constexpr double kRasterWest = 139.0, kRasterNorth = 36.0, kRasterPixel = 1e-5;
constexpr std::size_t kVectorVertices = 1'000'000;
constexpr double kBlockCacheMB = 64.0;

// A 20,000 pixel square of an aerial photograph's size in RGB, tiled and
// deflated, with overviews down to 1/64.
void WriteRaster(const std::string& path)
{
    GDALAllRegister();
    const char* options[] = {"TILED=YES", "COMPRESS=DEFLATE", "ZLEVEL=1", nullptr};
    GDALDataset* raster = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        path.c_str(), kRasterSide, kRasterSide, 3, GDT_Byte, const_cast<char**>(options));
    double transform[6] = {kRasterWest, kRasterPixel, 0, kRasterNorth, 0, -kRasterPixel};
    raster->SetGeoTransform(transform);
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    raster->SetSpatialRef(&wgs84);
    constexpr int kRows = 256;
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(kRasterSide) * kRows * 3);
    for (int top = 0; top < kRasterSide; top += kRows) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kRasterSide; ++column) {
                std::uint8_t* pixel = &strip[(static_cast<std::size_t>(row) * kRasterSide + column) * 3];
                pixel[0] = static_cast<std::uint8_t>(column / 7 + row);
                pixel[1] = static_cast<std::uint8_t>((top + row) / 5);
                pixel[2] = static_cast<std::uint8_t>((column ^ (top + row)) & 0xff);
            }
        }
        if (raster->RasterIO(GF_Write, 0, top, kRasterSide, kRows, strip.data(), kRasterSide, kRows, GDT_Byte, 3,
                             nullptr, 3, 3 * kRasterSide, 1, nullptr)
            != CE_None)
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    const int levels[] = {2, 4, 8, 16, 32, 64};
    raster->BuildOverviews("NEAREST", 6, levels, 0, nullptr, nullptr, nullptr);
    GDALClose(raster);
}

// The first million vertices of the scenery's paths as a GeoPackage of lines,
// one an object.
void WriteVector(const CDaltrixDoc& doc, const std::string& path)
{
    GDALDataset* file = GetGDALDriverManager()->GetDriverByName("GPKG")->Create(path.c_str(), 0, 0, 0, GDT_Unknown,
                                                                                nullptr);
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    OGRLayer* lines = file->CreateLayer("lines", &wgs84, wkbLineString, nullptr);
    file->StartTransaction();
    std::size_t written = 0;
    for (const auto& object : doc.GetObjects()) {
        if (written >= kVectorVertices)
            break;
        OGRLineString line;
        const PathVertex* vertex = object->GetPath().begin();
        for (int i = 0; i < object->GetVertexCount() && written < kVectorVertices; ++i, ++written)
            line.addPoint(vertex[i].lon * geo::kRadiansToDegrees, vertex[i].lat * geo::kRadiansToDegrees);
        OGRFeature feature(lines->GetLayerDefn());
        feature.SetGeometry(&line);
        if (lines->CreateFeature(&feature) != OGRERR_NONE)
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    file->CommitTransaction();
    GDALClose(file);
}

// The objects that hold the first million vertices.
std::size_t ObjectsOfTheVertices(const CDaltrixDoc& doc)
{
    std::size_t objects = 0, vertices = 0;
    while (objects < doc.GetObjects().size() && vertices < kVectorVertices)
        vertices += doc.GetObjects()[objects++]->GetVertexCount();
    return objects;
}

void Paint(QImage& image, const MapDrawing& drawing)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(painter, kScreen);
    DrawMap(dc, drawing);
}

// Runs the program with the arguments, no shell between, and waits for it.
void RunProgram(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return;
    }
    int status;
    waitpid(child, &status, 0);
}

// The view's corners in degrees, west, south, east, north, as GDAL's tools take them.
std::vector<std::string> ViewOf(const CMapPlacement& placement)
{
    const GeoPosition topLeft = placement.PixelToGeo(0, 0);
    const GeoPosition bottomRight = placement.PixelToGeo(kScreen.cx, kScreen.cy);
    return {
        std::to_string(topLeft.lon * geo::kRadiansToDegrees), std::to_string(bottomRight.lat * geo::kRadiansToDegrees),
        std::to_string(bottomRight.lon * geo::kRadiansToDegrees), std::to_string(topLeft.lat * geo::kRadiansToDegrees)};
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void Register(const std::string& name, std::function<void()> run)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [run](benchmark::State& state) {
                                     for (auto _ : state)
                                         run();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Repetitions(5);
}

// A figure of /proc/self/status, such as VmRSS or VmHWM, in megabytes.
double StatusMB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ':'))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: daltrix-bench-layers SCENERY-FILE FOLDER [benchmark options]\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    CDaltrixDoc doc;
    if (!doc.OnOpenDocument(argv[1])) {
        std::fprintf(stderr, "%s cannot be read\n", argv[1]);
        return 1;
    }
    const std::string folder = argv[2];
    const std::string rasterPath = folder + "/aerial.tif", vectorPath = folder + "/lines.gpkg";
    // Written by a child process, so that the memory GDAL takes to write them
    // is none of this one's peak.
    if (const pid_t writer = fork(); writer == 0) {
        WriteRaster(rasterPath);
        WriteVector(doc, vectorPath);
        _exit(0);
    } else if (int status; writer < 0 || waitpid(writer, &status, 0) != writer || status != 0) {
        std::fputs("cannot write the layers\n", stderr);
        return 1;
    }
    LayerOpening raster = OpenReferenceLayer(rasterPath), vector = OpenReferenceLayer(vectorPath);
    if (!raster.layer || !vector.layer) {
        const LayerReason& reason = raster.layer ? vector.reason : raster.reason;
        std::fprintf(stderr, "%s\n", TellLayerReason(reason, EnglishLayerProblems()).c_str());
        return 1;
    }
    // The peak from here on, not that of writing the files.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusMB("VmRSS");

    QImage image(kScreen.cx, kScreen.cy, QImage::Format_RGB32);
    const LayerDrawing rasterShown{.layer = raster.layer.get()};
    const LayerDrawing vectorShown{.layer = vector.layer.get()};
    CMapPlacement whole;
    whole.ShowWhole(raster.layer->GetExtent(), kScreen);
    CMapPlacement zoom = whole;
    zoom.ZoomAt(kScreen.cx / 2, kScreen.cy / 2, kScreen, 1.0);
    const std::string warped = folder + "/warped.tif";
    for (const auto& [name, placement] : {std::pair{std::string("RasterWhole"), whole}, {"RasterZoom", zoom}}) {
        Register(name, [&, placement] {
            MapDrawing drawing;
            drawing.placement = placement;
            drawing.layers = {&rasterShown, 1};
            Paint(image, drawing);
        });
        Register(name + "Warp", [&, placement] {
            RunProgram(Joined(
                {"gdalwarp", "-q", "-overwrite", "-r", "near", "-t_srs", "EPSG:4326", "-ts", "1920", "1080", "-te"},
                Joined(ViewOf(placement), {rasterPath, warped})));
        });
    }
    CMapPlacement vectorView;
    vectorView.ShowWhole(vector.layer->GetExtent(), kScreen);
    const std::size_t objects = ObjectsOfTheVertices(doc);
    Register("Vector", [&] {
        MapDrawing drawing;
        drawing.placement = vectorView;
        drawing.layers = {&vectorShown, 1};
        Paint(image, drawing);
    });
    Register("VectorAsScenery", [&] {
        MapDrawing drawing = DrawingOf(doc, vectorView);
        drawing.objects = drawing.objects.first(objects);
        drawing.selected = nullptr;
        Paint(image, drawing);
    });
    const std::string rasterized = folder + "/rasterized.tif";
    Register("VectorRasterize", [&] {
        RunProgram(Joined({"gdal_rasterize", "-q", "-burn", "255", "-ot", "Byte", "-ts", "1920", "1080", "-te"},
                          Joined(ViewOf(vectorView), {vectorPath, rasterized})));
        std::remove(rasterized.c_str());
    });

    std::map<std::string, ElapsedRun> best;
    argv[2] = argv[0];
    RunBenchmarks(argc - 2, argv + 2, &best);
    const auto figure = [&](const std::string& name, const std::string& drawn, const std::string& baseline) {
        if (!best.contains(drawn) || !best.contains(baseline))
            return false;
        PrintProcessorTimes(name, best.at(drawn).processor, best.at(baseline).processor);
        PrintFigure(name, best.at(drawn).elapsed * 1e3, best.at(baseline).elapsed * 1e3, "ms");
        return true;
    };
    if (!figure("layer-raster-whole", "RasterWhole", "RasterWholeWarp")
        || !figure("layer-raster-zoom", "RasterZoom", "RasterZoomWarp")
        || !figure("layer-vector-1m", "Vector", "VectorAsScenery")
        || !figure("layer-vector-1m-rasterize", "Vector", "VectorRasterize"))
        return 1;
    PrintFigure("layer-raster-peak", StatusMB("VmHWM") - before, kBlockCacheMB, "MB");
    return 0;
}
