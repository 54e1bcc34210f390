#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/core/DC.h"
#include "framework/core/LineRasterizer.h"

// The later part of a drawing, drawn by another thread while the device context
// that gave the layer draws the earlier part into its image, and then laid over
// that image. A plane of one byte per pixel of the image records which pixels the
// layer's lines set and in which colour: 0 for none, else the colour's number.
// Lines are one pixel wide whatever the pen.
class CLayerDC : public CDC {
public:
    // The colours one layer can tell apart; lines in a pen of any further colour
    // take the last one's.
    static constexpr int kMaxColours = 255;

    // A layer of the given surface over the image, which must outlive it.
    CLayerDC(CSize surface, const PixelBuffer& image);

    // Writes every pixel the layer's lines set into the image, in their colour.
    void LayOver() const;

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void OnPenSelected(const CPen& pen) override;

private:
    PixelBuffer m_image;
    std::unique_ptr<std::uint8_t[]> m_plane;
    CBasicLineRasterizer<std::uint8_t> m_rasterizer;
    // The pixel of each colour number; number 0 is no colour.
    std::array<std::uint32_t, kMaxColours + 1> m_pixels{};
    int m_colourCount = 0;
};
