#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/DC.h"

// A device context that keeps what is drawn as SVG. Every pen selection opens a
// new path, so each object's drawing becomes one <path> element of its pen's
// colour; a selection that draws nothing leaves no element. Coordinates are the
// integer device coordinates drawn, in absolute M and L commands. Rectangles and
// text become <rect> and <text> elements, images <image> elements holding a PNG.
class CSvgDC : public CDC {
public:
    explicit CSvgDC(CSize size);

    // Writes the whole document: width and height in device units, a white ground
    // and the elements in the order they were drawn.
    void Write(std::ostream& out) const;

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) override;
    void DrawHaloText(int x, int y, int height, std::string_view text, COLORREF colour, COLORREF halo) override;
    void DrawImage(int x, int y, int width, int height, const std::uint32_t* pixels) override;

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void OnPenSelected(const CPen& pen) override;

private:
    // A path, or an element written as it stands when markup is not empty.
    struct Element {
        COLORREF colour;
        std::string commands;
        int endX = 0;
        int endY = 0;
        std::string markup;
    };

    void AddMarkup(std::string markup);

    std::vector<Element> m_elements;
};
