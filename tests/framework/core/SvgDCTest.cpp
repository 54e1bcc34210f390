/*
 * Drives CSvgDC with pens and lines and compares the text that Write produces. Coordinates reach
 * the path data cut to whole numbers and clipped to one unit beyond the surface.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "framework/core/SvgDC.h"

namespace {

std::string Svg(const CSvgDC& dc)
{
    std::ostringstream out;
    dc.Write(out);
    return out.str();
}

TEST(SvgDCTest, EachPenSelectionThatDrawsBecomesOnePathInDrawOrder)
{
    CSvgDC dc({320, 200});
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    CPen* stock = dc.SelectObject(&black);
    dc.MoveTo(10.7, 20.2);
    dc.LineTo(30, 40);
    // The line is clipped at x = -1, so the path ends in L-1 40.
    dc.LineTo(-5, 40);
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    dc.SelectObject(stock);
    // This first selection of red draws nothing and must leave no path.
    dc.SelectObject(&red);
    dc.SelectObject(stock);
    dc.SelectObject(&red);
    // No MoveTo comes first, so the path starts at 3 4, where the black line ended; 1000 is
    // clipped to 320.
    dc.LineTo(1000, 4);
    dc.SelectObject(stock);

    EXPECT_EQ(Svg(dc),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"200\" viewBox=\"0 0 320 200\" "
              "shape-rendering=\"crispEdges\">\n"
              "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
              "<path stroke=\"#000000\" stroke-width=\"1\" fill=\"none\" d=\"M10 20 L30 40 L-1 40 M1 2 L3 4\"/>\n"
              "<path stroke=\"#ff0000\" stroke-width=\"1\" fill=\"none\" d=\"M3 4 L320 4\"/>\n"
              "</svg>\n");
}

TEST(SvgDCTest, NothingDrawnGivesAnEmptyMap)
{
    CSvgDC dc({8, 6});
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectObject(dc.SelectObject(&black));
    dc.MoveTo(-5, -5);
    // The whole line lies left of x = -1.
    dc.LineTo(-10, 10);
    const std::string svg = Svg(dc);
    EXPECT_NE(svg.find("width=\"8\" height=\"6\""), std::string::npos);
    EXPECT_EQ(svg.find("<path"), std::string::npos);
}

} // namespace
