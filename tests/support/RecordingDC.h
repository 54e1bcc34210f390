#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "framework/core/DC.h"

// One line as the device received it: clipped, truncated, in the pen colour in force.
struct RecordedLine {
    int x1;
    int y1;
    int x2;
    int y2;
    COLORREF colour;

    bool operator==(const RecordedLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedLine& line);

struct RecordedRect {
    int x;
    int y;
    int cx;
    int cy;
    COLORREF colour;

    bool operator==(const RecordedRect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedRect& rect);

struct RecordedText {
    int x;
    int y;
    int height;
    std::string text;
    COLORREF colour;
    COLORREF halo;

    bool operator==(const RecordedText&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedText& text);

// A device context that draws nothing and remembers what it was asked to draw,
// for tests and the fuzzer to check the drawing without a screen.
class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(CSize size) : CDC(size) {}

    // The colour of every pen selected, in order, restorations included.
    const std::vector<COLORREF>& GetPenSelections() const { return m_penSelections; }
    const std::vector<RecordedLine>& GetLines() const { return m_lines; }
    const std::vector<RecordedRect>& GetRects() const { return m_rects; }
    const std::vector<RecordedText>& GetTexts() const { return m_texts; }

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) override;
    void DrawHaloText(int x, int y, int height, std::string_view text, COLORREF colour, COLORREF halo) override;

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void OnPenSelected(const CPen& pen) override;

private:
    std::vector<COLORREF> m_penSelections;
    std::vector<RecordedLine> m_lines;
    std::vector<RecordedRect> m_rects;
    std::vector<RecordedText> m_texts;
};
