#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "DC.h"

// A device context that keeps what is drawn as SVG. Every pen selection opens a
// new path, so each object's drawing becomes one <path> element of its pen's
// colour; a selection that draws nothing leaves no element. Coordinates are the
// integer device coordinates drawn, in absolute M and L commands.
class CSvgDC : public CDC {
public:
    explicit CSvgDC(CSize size);

    // Writes the whole document: width and height in device units, a white ground
    // and the paths in the order they were drawn.
    void Write(std::ostream& out) const;

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void OnPenSelected(const CPen& pen) override;

private:
    struct Path {
        COLORREF colour;
        std::string commands;
        int endX = 0;
        int endY = 0;
    };

    std::vector<Path> m_paths;
};
