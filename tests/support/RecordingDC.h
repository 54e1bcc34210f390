#pragma once

#include <ostream>
#include <vector>

#include "DC.h"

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

// A device context that draws nothing and remembers what it was asked to draw,
// for tests and the fuzzer to check the drawing without a screen.
class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(CSize size) : CDC(size) {}

    // The colour of every pen selected, in order, restorations included.
    const std::vector<COLORREF>& GetPenSelections() const { return m_penSelections; }
    const std::vector<RecordedLine>& GetLines() const { return m_lines; }

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void OnPenSelected(const CPen& pen) override;

private:
    std::vector<COLORREF> m_penSelections;
    std::vector<RecordedLine> m_lines;
};
