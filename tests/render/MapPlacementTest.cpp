#include "MapPlacement.h"

#include <gtest/gtest.h>

#include "DaltrixDoc.h"

namespace {

// two-lines.txt on the equator, from its north-west corner: the drawing of line 3
// runs 105 metres south from 5 to 3005 metres east, that of line 6 305 metres
// south from 5 to 1005 metres east.
TEST(MapPlacement, SelectsAtTheGroundPositionOfThePixel)
{
    struct Click {
        double metresPerPixel;
        int x, y;
        int selectedLine;
    };
    const Click clicks[] = {
        {10.0, 50, 12, 3},
        {10.0, 50, 28, 6},
        {10.0, 150, 28, 3}, // 1500 metres east: beyond the end of line 6's drawing
        {100.0, 5, 3, 6},
        {100.0, 5, 30, -1}, // 3000 metres south: too far from both
    };
    for (const Click& click : clicks) {
        CDaltrixDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(DALTRIX_TEST_DATA "/two-lines.txt"));
        SelectAt(doc, {0.0, 0.0, click.metresPerPixel, {200, 100}}, click.x, click.y);
        EXPECT_EQ(doc.m_selectedLine, click.selectedLine) << click.x << "," << click.y;
    }
}

} // namespace
