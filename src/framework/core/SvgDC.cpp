#include "SvgDC.h"

#include <charconv>
#include <cstdio>

namespace {

std::string ColourText(COLORREF colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

// Appends " Lx y" (or "Mx y"), without a space at the start of the path. Written
// straight into the path's text: a map may hold millions of points.
void AppendPoint(std::string& commands, char command, int x, int y)
{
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

} // namespace

CSvgDC::CSvgDC(CSize size) : CDC(size)
{
    OnPenSelected(GetCurrentPen());
}

void CSvgDC::OnPenSelected(const CPen& pen)
{
    if (!m_paths.empty() && m_paths.back().commands.empty())
        m_paths.back().colour = pen.GetColour();
    else
        m_paths.push_back({pen.GetColour(), {}});
}

void CSvgDC::DrawLine(int x1, int y1, int x2, int y2)
{
    Path& path = m_paths.back();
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
    for (const Path& path : m_paths) {
        if (path.commands.empty())
            continue;
        out << "<path stroke=\"" << ColourText(path.colour) << "\" stroke-width=\"1\" fill=\"none\" d=\""
            << path.commands << "\"/>\n";
    }
    out << "</svg>\n";
}
