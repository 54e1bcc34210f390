#include "framework/core/LayerDC.h"

#include <cstddef>
#include <cstring>

CLayerDC::CLayerDC(CSize surface, const PixelBuffer& image)
    : CDC(surface), m_image(image),
      m_plane(new std::uint8_t[static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)]()),
      m_rasterizer({m_plane.get(), image.width, image.width, image.height})
{
    DrawLinesInto(&m_rasterizer);
    OnPenSelected(GetCurrentPen());
}

void CLayerDC::DrawLine(int x1, int y1, int x2, int y2)
{
    m_rasterizer.DrawLine(x1, y1, x2, y2);
}

void CLayerDC::OnPenSelected(const CPen& pen)
{
    const std::uint32_t pixel = OpaquePixelOf(pen.GetColour());
    int number = 1;
    while (number <= m_colourCount && m_pixels[number] != pixel)
        ++number;
    if (number > m_colourCount) {
        if (m_colourCount < kMaxColours)
            m_pixels[++m_colourCount] = pixel;
        number = m_colourCount;
    }
    m_rasterizer.SetPixelValue(static_cast<std::uint8_t>(number));
}

void CLayerDC::LayOver() const
{
    // Each pixel is written as (pixel & kept) | coloured, which leaves it as it
    // is for number 0 and gives it the colour of any other: set and unset pixels
    // lie mixed, and a test for each would be guessed wrong too often.
    std::array<std::uint32_t, kMaxColours + 1> kept{};
    kept[0] = 0xffffffffu;
    const auto width = static_cast<std::size_t>(m_image.width);
    for (int y = 0; y < m_image.height; ++y) {
        const std::uint8_t* numbers = m_plane.get() + static_cast<std::size_t>(y) * width;
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(m_image.bits)
                                                     + y * m_image.bytesPerLine);
        const auto layOver = [&](std::size_t x) { row[x] = (row[x] & kept[numbers[x]]) | m_pixels[numbers[x]]; };
        // Eight pixels that the layer left alone are passed over at once.
        std::size_t x = 0;
        for (; x + 8 <= width; x += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, numbers + x, sizeof eight);
            if (eight != 0)
                for (std::size_t i = x; i < x + 8; ++i)
                    layOver(i);
        }
        for (; x < width; ++x)
            layOver(x);
    }
}
