#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "tests/support/CaseName.h"
#include "tests/support/ClickPositions.h"
#include "tests/support/PlainSelection.h"
#include "tests/support/SceneryGenerator.h"
#include "tests/support/ScratchFile.h"

namespace {

// Objects where rounding and odd values are hardest on a bounds test: equal
// twins (the earlier must win), a pole, latitudes beyond a pole where the
// cosine turns negative, a scale that throws vertices out of range, a reference
// that is no number, and segments of length zero.
constexpr const char* kHardObjects = R"(RefPoint N35d30m0s E139d40m0s 0 1.0
MoveTo -300 0 0
DrawTo 300 0 0
RefPoint N35d30m0s E139d40m0s 0 1.0
MoveTo -300 0 0
DrawTo 300 0 0
RefPoint N89d59m59.9s E139d40m0s 0 1.0
Building 0 0 0 0 2500 400
RefPoint N95d0m0s E139d40m0s 0 1.0
Building 0 0 0 0 3000 3000
RefPoint N35d31m0s E139d41m0s 0 1e300
DotLine -1 0 0 1 0 0
RefPoint N0d0m1e400s E139d40m0s 0 1.0
DotLine -100 0 0 100 0 0
RefPoint N35d32m0s E139d42m0s 0 1.0
MoveTo 5 0 5
DrawTo 5 0 5
DrawTo 5 0 5
RefPoint N35d32m0s E139d42m0s 0 1.0
3DPoly
/
)";

class SelectionEquivalence : public testing::TestWithParam<int> {
protected:
    void Read(std::uint64_t seed)
    {
        m_file = std::make_unique<ScratchFile>("");
        std::FILE* out = std::fopen(m_file->Path().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        GenerateScenery(out, 1'000'000, seed);
        std::fputs(kHardObjects, out);
        std::fclose(out);
        ASSERT_TRUE(m_doc.OnOpenDocument(m_file->Path()));
    }

    // Clicks over the whole map, and on, beside and between the vertices of the
    // hard objects.
    std::vector<GeoPosition> Clicks(std::uint64_t seed) const
    {
        std::vector<GeoPosition> clicks = ClickPositions(m_doc, 1000, seed);
        for (std::size_t i = m_doc.GetObjects().size() - 8; i < m_doc.GetObjects().size(); ++i) {
            const CSceneryObject& object = *m_doc.GetObjects()[i];
            for (int v = 0; v < object.GetVertexCount(); ++v) {
                const PathVertex& vertex = object.GetPath()[v];
                clicks.push_back({vertex.lat, vertex.lon});
                for (const double metres : {1.0, 999.0, 1000.0, 1001.0})
                    for (const auto& [north, east] : {std::pair{metres, 0.0}, {0.0, metres}, {-metres, -metres}}) {
                        GeoPosition click;
                        OffsetToGeo(vertex.lat, vertex.lon, north, east, click.lat, click.lon);
                        clicks.push_back(click);
                    }
                if (v > 0) {
                    const PathVertex& previous = object.GetPath()[v - 1];
                    clicks.push_back({(vertex.lat + previous.lat) / 2, (vertex.lon + previous.lon) / 2});
                }
            }
        }
        return clicks;
    }

    std::unique_ptr<ScratchFile> m_file;
    CDaltrixDoc m_doc;
};

TEST_P(SelectionEquivalence, ChoosesWhatThePlainScanChooses)
{
    const auto seed = static_cast<std::uint64_t>(GetParam());
    Read(seed);
    int selections = 0;
    for (const GeoPosition& click : Clicks(seed)) {
        const CSceneryObject* before = m_doc.GetSelected();
        const CSceneryObject* plain = PlainSelectNearest(m_doc.GetContents(), click.lat, click.lon);
        m_doc.SelectNearest(click.lat, click.lon);
        // A click near nothing keeps the earlier selection.
        ASSERT_EQ(m_doc.GetSelected(), plain ? plain : before)
            << "seed " << seed << " click " << RadiansToDms(click.lat, 1) << ' ' << RadiansToDms(click.lon, 0);
        selections += plain != nullptr;
    }
    // Most clicks near a vertex select something, so the comparison is not idle.
    EXPECT_GT(selections, 300);
}

INSTANTIATE_TEST_SUITE_P(GeneratedFiles, SelectionEquivalence, testing::Values(1, 2), SeedName());

} // namespace
