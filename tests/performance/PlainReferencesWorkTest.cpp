// The plain drawing and the plain selection scan, the baselines of the paint
// and selection benchmarks, do the whole work they claim: every segment of the
// map is drawn with a drawLine of its own, and every segment is measured.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <system_error>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "model/reading/SceneryReader.h"
#include "model/scenery/Geo.h"
#include "tests/support/PlainDrawing.h"
#include "tests/support/PlainSelection.h"
#include "tests/support/SceneryContentsFixture.h"
#include "tests/support/SceneryGenerator.h"
#include "tests/support/ScratchFile.h"

namespace {

// A paint device that draws nothing and counts the lines a painter hands it.
class LineCountingEngine : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLine*, int count) override { lines += count; }
    void drawLines(const QLineF*, int count) override { lines += count; }
    Type type() const override { return User; }

    long lines = 0;
};

class LineCountingDevice : public QPaintDevice {
public:
    explicit LineCountingDevice(CSize size) : m_size(size) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    long Lines() const { return m_engine.lines; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.cx;
        case PdmHeight:
            return m_size.cy;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    CSize m_size;
    mutable LineCountingEngine m_engine;
};

class PlainReferencesWork : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_file = new ScratchFile("");
        std::FILE* out = std::fopen(s_file->Path().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        GenerateScenery(out, 100'000, 3);
        std::fclose(out);
        s_doc = new CDaltrixDoc;
        ASSERT_TRUE(s_doc->OnOpenDocument(s_file->Path()));
    }
    static void TearDownTestSuite()
    {
        delete s_doc;
        delete s_file;
    }

    static inline ScratchFile* s_file = nullptr;
    static inline CDaltrixDoc* s_doc = nullptr;
};

TEST_F(PlainReferencesWork, TheDrawingDrawsEverySegmentOfTheWholeExtent)
{
    long segments = 0;
    for (const auto& object : s_doc->GetObjects())
        for (int i = 0; i < object->GetVertexCount(); ++i)
            segments += object->GetPath()[i].penDown != 0;
    ASSERT_GT(segments, 3000);

    // As the paint benchmark draws the full map.
    const CSize size{1920, 1080};
    const CMapPlacement placement = WholeExtent(*s_doc, size);
    LineCountingDevice device(size);
    {
        QPainter painter(&device);
        CPlainPainterDC dc(painter, size);
        PlainDraw(*s_doc, dc, placement);
    }
    EXPECT_EQ(device.Lines(), segments);
}

// A segment 20 metres long whose middle lies half a metre north of the
// position: a click there selects it, unless a segment passing nearer is
// measured.
std::unique_ptr<CSceneryObject> WitnessNear(double lat, double lon)
{
    auto witness = std::make_unique<CSceneryObject>();
    for (const double east : {-10.0, 10.0}) {
        double witnessLat, witnessLon;
        OffsetToGeo(lat, lon, 0.5, east, witnessLat, witnessLon);
        witness->AddVertex(witnessLat, witnessLon, 0.0, east > 0.0);
    }
    return witness;
}

TEST_F(PlainReferencesWork, TheSelectionScanMeasuresEverySegment)
{
    // A click on the middle of each segment, with a witness put first, which
    // wins ties: a scan that measures the segment finds it nearer than the
    // witness; one that leaves it out selects the witness, unless another
    // segment passes within half a metre.
    CSceneryContents contents;
    CSceneryReader reader(contents);
    std::error_code error;
    ASSERT_TRUE(reader.Open(s_file->Path(), error));
    reader.ReadToEnd();
    std::vector<SceneryObjectPtr>& objects = SceneryContentsFixture::Objects(contents);
    int clicks = 0;
    for (std::size_t n = 0; n < objects.size(); ++n) {
        const CSceneryObject& object = *objects[n];
        for (int i = 1; i < object.GetVertexCount(); ++i) {
            const PathVertex& from = object.GetPath()[i - 1];
            const PathVertex& to = object.GetPath()[i];
            if (from.lat == to.lat && from.lon == to.lon)
                continue; // a segment of length zero has no inside to measure
            const double lat = (from.lat + to.lat) / 2;
            const double lon = (from.lon + to.lon) / 2;
            objects.insert(objects.begin(), WitnessNear(lat, lon));
            const CSceneryObject* selected = PlainSelectNearest(contents, lat, lon);
            const bool witnessSelected = selected == objects.front().get();
            objects.erase(objects.begin());
            ASSERT_FALSE(witnessSelected) << "object at line " << object.GetLineNumber() << ", segment " << i;
            ++clicks;
        }
    }
    EXPECT_GT(clicks, 3000);
}

} // namespace
