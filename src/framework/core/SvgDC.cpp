/*
 * Collects drawing calls as a list of elements in memory and turns them into an SVG document only
 * when Write is called. Lines are appended to the path at the back of the list, while rectangles,
 * text and images go in as finished markup. Selecting a pen or adding markup makes an empty path
 * ready at the back, so the list's order is the painting order.
 */
#include "framework/core/SvgDC.h"

#include <charconv>
#include <cstdio>

#include "framework/core/PngImage.h"

namespace {

std::string ColourText(COLORREF colour)
{
    // Holds exactly the hash sign, six hex digits and the NUL.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

// Appends " Lx y" (or "Mx y"), without a space at the start of the path. Written
// straight into the path's text: a map may hold millions of points.
void AppendPoint(std::string& commands, char command, int x, int y)
{
    // Large enough for the longest case: a space, the command, two numbers of up to 11 characters
    // such as -2147483648, and the space between them make 25.
    char text[32];
    char* end = text;
    if (!commands.empty())
        *end++ = ' ';
    *end++ = command;
    // One place stays free for the space, whatever to_chars gives back.
    end = std::to_chars(end, text + sizeof text - 1, x).ptr;
    *end++ = ' ';
    end = std::to_chars(end, text + sizeof text, y).ptr;
    commands.append(text, end);
}

// The text as XML character data.
std::string EscapedText(std::string_view text)
{
    // Quotes are left alone, so the result is fit for text between tags but not for an attribute
    // value.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

CSvgDC::CSvgDC(CSize size) : CDC(size)
{
    // Puts the first path in the list, which DrawLine relies on: it takes the back element without
    // checking for an empty list.
    OnPenSelected(GetCurrentPen());
}

void CSvgDC::OnPenSelected(const CPen& pen)
{
    // A last element with neither commands nor markup has drawn nothing, so it is recoloured
    // instead of leaving an empty one behind at each pen change.
    if (!m_elements.empty() && m_elements.back().commands.empty() && m_elements.back().markup.empty())
        m_elements.back().colour = pen.GetColour();
    else
        m_elements.push_back({pen.GetColour(), {}, 0, 0, {}});
}

void CSvgDC::AddMarkup(std::string markup)
{
    // The colour is unused here, as Write puts out the markup alone. The text must not be empty,
    // or the element would count as an unused path.
    m_elements.push_back({0, {}, 0, 0, std::move(markup)});
    // Lines drawn after it start a path of their own.
    OnPenSelected(GetCurrentPen());
}

void CSvgDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    AddMarkup("<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(cx)
              + "\" height=\"" + std::to_string(cy) + "\" fill=\"" + ColourText(colour) + "\"/>\n");
}

void CSvgDC::DrawHaloText(int x, int y, int height, std::string_view text, COLORREF colour, COLORREF halo)
{
    // The outline is painted first, beneath the letters' fill.
    AddMarkup(
        "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" font-family=\"sans-serif\" font-size=\""
        + std::to_string(height) + "\" fill=\"" + ColourText(colour) + "\" stroke=\"" + ColourText(halo)
        + "\" stroke-width=\"3\" stroke-linejoin=\"round\" paint-order=\"stroke\">" + EscapedText(text) + "</text>\n");
}

void CSvgDC::DrawImage(int x, int y, int width, int height, const std::uint32_t* pixels)
{
    // An image that cannot be compressed is left out, and the current path goes on undisturbed.
    const std::string png = PngOf(width, height, pixels);
    if (png.empty())
        return;
    AddMarkup("<image x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(width)
              + "\" height=\"" + std::to_string(height)
              + "\" image-rendering=\"pixelated\" href=\"data:image/png;base64," + Base64Of(png) + "\"/>\n");
}

void CSvgDC::DrawLine(int x1, int y1, int x2, int y2)
{
    // The end point means something only once the path has commands. A new path has it at (0, 0),
    // so without the test for empty commands a line from the origin would lack its M. Lines (0, 0)
    // to (5, 0) and (5, 0) to (5, 3) give "M0 0 L5 0 L5 3".
    Element& path = m_elements.back();
    // A line that starts where the last one ended continues the polyline.
    if (path.commands.empty() || x1 != path.endX || y1 != path.endY)
        AppendPoint(path.commands, 'M', x1, y1);
    AppendPoint(path.commands, 'L', x2, y2);
    path.endX = x2;
    path.endY = y2;
}

void CSvgDC::Write(std::ostream& out) const
{
    const CSize size = GetSize();
    const std::string width = std::to_string(size.cx);
    const std::string height = std::to_string(size.cy);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\" shape-rendering=\"crispEdges\">\n";
    out << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const Element& element : m_elements) {
        // Paths still without commands, such as the one opened after the last markup, are skipped.
        if (!element.markup.empty())
            out << element.markup;
        else if (!element.commands.empty())
            out << "<path stroke=\"" << ColourText(element.colour) << "\" stroke-width=\"1\" fill=\"none\" d=\""
                << element.commands << "\"/>\n";
    }
    out << "</svg>\n";
}
