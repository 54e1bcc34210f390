/*
 * Appends each call it receives to the list for its kind, so order is kept within a list but not
 * between lists. The stream operators print the records in readable form.
 */
#include "tests/support/RecordingDC.h"

std::ostream& operator<<(std::ostream& out, const RecordedLine& line)
{
    return out << '(' << line.x1 << ", " << line.y1 << ")-(" << line.x2 << ", " << line.y2 << ") colour "
               << line.colour;
}

std::ostream& operator<<(std::ostream& out, const RecordedRect& rect)
{
    return out << rect.cx << 'x' << rect.cy << " at (" << rect.x << ", " << rect.y << ") colour " << rect.colour;
}

std::ostream& operator<<(std::ostream& out, const RecordedText& text)
{
    return out << '"' << text.text << "\" at (" << text.x << ", " << text.y << ") height " << text.height << " colour "
               << text.colour << " halo " << text.halo;
}

void CRecordingDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    m_rects.push_back({x, y, cx, cy, colour});
}

void CRecordingDC::DrawHaloText(int x, int y, int height, std::string_view text, COLORREF colour, COLORREF halo)
{
    // The text is copied, since the record may outlive the characters the view points to.
    m_texts.push_back({x, y, height, std::string(text), colour, halo});
}

void CRecordingDC::DrawLine(int x1, int y1, int x2, int y2)
{
    // The colour is taken now, so a later pen change leaves this record alone.
    m_lines.push_back({x1, y1, x2, y2, GetCurrentPen().GetColour()});
}

void CRecordingDC::OnPenSelected(const CPen& pen)
{
    m_penSelections.push_back(pen.GetColour());
}
