#include "RecordingDC.h"

std::ostream& operator<<(std::ostream& out, const RecordedLine& line)
{
    return out << '(' << line.x1 << ", " << line.y1 << ")-(" << line.x2 << ", " << line.y2 << ") colour "
               << line.colour;
}

void CRecordingDC::DrawLine(int x1, int y1, int x2, int y2)
{
    m_lines.push_back({x1, y1, x2, y2, GetCurrentPen().GetColour()});
}

void CRecordingDC::OnPenSelected(const CPen& pen)
{
    m_penSelections.push_back(pen.GetColour());
}
