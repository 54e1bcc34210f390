#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/LineRasterizer.h"

class CLayerSource;

struct ClipRect;

// A colour as the drawing code names it: red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>(red & 0xff) | static_cast<COLORREF>(green & 0xff) << 8
        | static_cast<COLORREF>(blue & 0xff) << 16;
}
constexpr int GetRValue(COLORREF colour)
{
    return colour & 0xff;
}
constexpr int GetGValue(COLORREF colour)
{
    return colour >> 8 & 0xff;
}
constexpr int GetBValue(COLORREF colour)
{
    return colour >> 16 & 0xff;
}
// The colour as an opaque 32-bit pixel, 0xffRRGGBB.
constexpr std::uint32_t OpaquePixelOf(COLORREF colour)
{
    return 0xff000000u | static_cast<std::uint32_t>(GetRValue(colour)) << 16
        | static_cast<std::uint32_t>(GetGValue(colour)) << 8 | static_cast<std::uint32_t>(GetBValue(colour));
}

constexpr int PS_SOLID = 0;

// A pen of width 0 is the thinnest line the device can draw: one pixel or one dot.
class CPen {
public:
    CPen(int style, int width, COLORREF colour) : m_style(style), m_width(width), m_colour(colour) {}

    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    COLORREF GetColour() const { return m_colour; }

private:
    int m_style;
    int m_width;
    COLORREF m_colour;
};

struct CSize {
    int cx = 0;
    int cy = 0;
};

// The drawing surface. It holds a current position in double precision and clips
// every line to the surface before any coordinate becomes an integer, so that no
// position, however far outside, is ever converted out of range.
class CDC {
public:
    virtual ~CDC() = default;

    // Selects the pen and returns the one selected before. A new surface holds a
    // black pen of width 0.
    CPen* SelectObject(CPen* pen);
    const CPen& GetCurrentPen() const { return *m_pen; }

    void MoveTo(double x, double y)
    {
        m_x = x;
        m_y = y;
        // A position on the surface is truncated once, for the line to it and
        // the one from it. Conversion truncates toward zero.
        m_onSurface = Within(x, y);
        if (m_onSurface) {
            m_pixelX = static_cast<int>(x);
            m_pixelY = static_cast<int>(y);
        }
    }
    // Draws from the current position to (x, y), which becomes the current position.
    void LineTo(double x, double y)
    {
        const double x1 = m_x, y1 = m_y;
        const bool startOnSurface = m_onSurface;
        const int pixelX1 = m_pixelX, pixelY1 = m_pixelY;
        MoveTo(x, y);
        // Clipping leaves ends within the surface as they are; most lines of a
        // map lie wholly within it and need no more than this test.
        if (startOnSurface && m_onSurface)
            DrawPixelLine(pixelX1, pixelY1, m_pixelX, m_pixelY);
        else
            ClipAndDraw(x1, y1, x, y);
    }

    // Visits the points in order: a line to each point whose flag is set, a
    // move to each other one, exactly as LineTo and MoveTo one by one.
    void PolyDraw(const double* xs, const double* ys, const bool* lineTo, int count);

    CSize GetSize() const { return m_size; }
    // Where the last MoveTo or LineTo left the position, before any clipping.
    void GetCurrentPosition(double& x, double& y) const
    {
        x = m_x;
        y = m_y;
    }

    // Fills the rectangle, cx units wide and cy high from (x, y), in the colour;
    // the pen and the current position stay as they are.
    virtual void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    // Writes the text in a sans-serif face height units high, the left end of its
    // baseline at (x, y), in the colour, every letter outlined in the halo colour
    // so that it reads over any drawing.
    virtual void DrawHaloText(int x, int y, int height, std::string_view text, COLORREF colour, COLORREF halo);
    // Lays the image over what is drawn, its top-left pixel at (x, y): width by
    // height pixels, row by row, each 0xAARRGGBB, not premultiplied, blended by
    // its alpha. A device context that draws no images, as a layer's plane,
    // leaves it out.
    virtual void DrawImage(int x, int y, int width, int height, const std::uint32_t* pixels);
    // The layers of a device context that draws into image memory, so that a
    // drawing may go in two parts at once; nullptr for any other.
    virtual CLayerSource* GetLayerSource() { return nullptr; }
    // What only the screen shows, such as the scale bar, is left off a printed page.
    bool IsPrinting() const { return m_bPrinting; }
    void SetPrinting(bool printing) { m_bPrinting = printing; }
    // Whether a line with both ends within the rectangle can draw anything; when
    // not, a caller may leave out a whole group of such lines.
    bool MayDrawWithin(double left, double top, double right, double bottom) const;

protected:
    explicit CDC(CSize size) : m_size(size) { MoveTo(0.0, 0.0); }
    void SetSize(CSize size)
    {
        m_size = size;
        MoveTo(m_x, m_y);
    }

    // A line already clipped to [-1, width] x [-1, height] and truncated to integers.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // From now on the lines go into this rasterizer's image instead of to
    // DrawLine, until nullptr is given: a device whose surface is such an image
    // sets it for the pens it can draw that way. The lines of a map are millions
    // and mostly a pixel long; this way the walk draws them without a call.
    void DrawLinesInto(CLineRasterizer* rasterizer)
    {
        m_rasterizer = rasterizer;
        m_planeRasterizer = nullptr;
    }
    // The same for a plane of one byte per pixel, as a layer draws into.
    void DrawLinesInto(CBasicLineRasterizer<std::uint8_t>* rasterizer)
    {
        m_rasterizer = nullptr;
        m_planeRasterizer = rasterizer;
    }
    virtual void OnPenSelected(const CPen&) {}

private:
    ClipRect Surface() const;
    // Whether the point lies on the surface, [-1, width] x [-1, height].
    bool Within(double x, double y) const { return x >= -1.0 && x <= m_size.cx && y >= -1.0 && y <= m_size.cy; }
    void ClipAndDraw(double x1, double y1, double x2, double y2);
    void DrawPixelLine(int x1, int y1, int x2, int y2)
    {
        if (m_rasterizer)
            m_rasterizer->DrawLine(x1, y1, x2, y2);
        else if (m_planeRasterizer)
            m_planeRasterizer->DrawLine(x1, y1, x2, y2);
        else
            DrawLine(x1, y1, x2, y2);
    }
    template <class Rasterizer>
    void PolyDrawInto(Rasterizer rasterizer, const double* xs, const double* ys, const bool* lineTo, int count);

    bool m_bPrinting = false;
    CPen m_stockPen{PS_SOLID, 0, RGB(0, 0, 0)};
    CPen* m_pen = &m_stockPen;
    double m_x = 0.0;
    double m_y = 0.0;
    CSize m_size;
    CLineRasterizer* m_rasterizer = nullptr;
    CBasicLineRasterizer<std::uint8_t>* m_planeRasterizer = nullptr;
    // The current position on the surface, and truncated, when it lies on it.
    bool m_onSurface = false;
    int m_pixelX = 0;
    int m_pixelY = 0;
};
