// Feeds arbitrary bytes to the reader as a file, then draws what it read at
// several placements and selects at several positions, checking on the way the
// invariants that drawing and the status panes rely on.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DaltrixDoc.h"
#include "Geo.h"
#include "RecordingDC.h"
#include "SelectionPane.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

class CCheckingPane : public CSelectionPane {
public:
    void SetSelectionPane(const std::string& text) override { Require(text.size() <= 11); }
};

// The bytes live in an anonymous memory file that the reader opens by path like
// any other file, so nothing is written to disk.
std::string WriteToMemoryFile(const std::uint8_t* data, std::size_t size)
{
    static const int fd = memfd_create("daltrix-fuzz", MFD_CLOEXEC);
    Require(fd >= 0);
    Require(ftruncate(fd, 0) == 0);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t count = pwrite(fd, data + written, size - written, static_cast<off_t>(written));
        Require(count > 0);
        written += static_cast<std::size_t>(count);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

void CheckObjects(const CDaltrixDoc& doc)
{
    int previousLine = 0;
    for (const auto& object : doc.m_objects) {
        Require(object->m_pointCount >= 0 && object->m_pointCount <= static_cast<int>(object->m_points.size()));
        Require(object->m_vertexCount >= 0 && object->m_vertexCount <= static_cast<int>(object->m_path.size()));
        for (int i = 0; i < object->m_vertexCount; ++i)
            Require(object->m_path[i].penDown == 0 || object->m_path[i].penDown == 1);
        Require(object->GetLineNumber() > previousLine && object->GetLineNumber() <= doc.m_linesRead);
        previousLine = object->GetLineNumber();
    }
}

// The read-outs format every position the pointer can reach.
void CheckReadOut(double lat, double lon)
{
    Require(RadiansToDms(lat, 1).size() <= 20);
    Require(RadiansToDms(lon, 0).size() <= 20);
}

// Every line reaches the surface clipped to it, and every object's pen is
// restored after its path.
void DrawOn(const CDaltrixDoc& doc, CSize size, double originLat, double originLon, double metresPerPixel)
{
    CRecordingDC dc(size);
    doc.Draw(&dc, originLat, originLon, metresPerPixel);
    for (const RecordedLine& line : dc.GetLines()) {
        for (int x : {line.x1, line.x2})
            Require(x >= -1 && x <= size.cx);
        for (int y : {line.y1, line.y2})
            Require(y >= -1 && y <= size.cy);
    }
    Require(dc.GetPenSelections().size() == 2 * doc.m_objects.size());
    Require(dc.GetCurrentPen().GetColour() == RGB(0, 0, 0));
}

void DrawAt(const CDaltrixDoc& doc, double originLat, double originLon, double metresPerPixel)
{
    DrawOn(doc, {800, 600}, originLat, originLon, metresPerPixel);
    DrawOn(doc, {4800, 6600}, originLat, originLon, metresPerPixel);
    CheckReadOut(originLat, originLon);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CDaltrixDoc doc;
    CCheckingPane pane;
    doc.SetSelectionPane(&pane);
    Require(doc.OnOpenDocument(WriteToMemoryFile(data, size)));
    CheckObjects(doc);

    double originLat, originLon;
    doc.GetOrigin(originLat, originLon);
    constexpr double finest = 0.06103515625;
    DrawAt(doc, originLat, originLon, 1000.0);
    DrawAt(doc, originLat, originLon, finest);
    DrawAt(doc, 0.0, 0.0, finest);
    DrawAt(doc, 1.5, -3.0, 4096000.0);
    DrawAt(doc, -1e6, 1e6, finest);

    doc.SelectNearest(originLat, originLon);
    doc.SelectNearest(0.0, 0.0);
    for (const auto& object : doc.m_objects) {
        if (object->m_vertexCount == 0)
            continue;
        const PathVertex& first = object->m_path[0];
        // Drawn from its own first vertex, at the finest scale, most of an object
        // lies far outside the surface.
        DrawAt(doc, first.lat, first.lon, finest);
        doc.SelectNearest(first.lat + 1e-7, first.lon);
        break;
    }
    Require(doc.m_pSelected == nullptr || doc.m_selectedLine == doc.m_pSelected->GetLineNumber());
    return 0;
}
