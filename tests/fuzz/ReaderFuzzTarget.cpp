// Feeds arbitrary bytes to the reader as a file, then draws what it read at
// several placements and selects at several positions. Besides crashes it checks
// the invariants that drawing and the status panes rely on, and compares the
// line reading and the selection with plain, slow renderings of their rules, and
// the reading with reads of the file in two parts split at several bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "map/MapDrawing.h"
#include "map/MapPlacement.h"
#include "model/document/DaltrixDoc.h"
#include "model/document/SelectionObserver.h"
#include "model/reading/SceneryTextFile.h"
#include "model/scenery/EnglishProblemTexts.h"
#include "model/scenery/Geo.h"
#include "tests/support/ReadingDifference.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/SplitReading.h"

namespace {

constexpr double kFinestScale = CMapPlacement::kFinestMetresPerPixel;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Keeps the line that the document reports as selected.
class CLastSelection : public CSelectionObserver {
public:
    void OnSelected(int selectedLine) override { line = selectedLine; }

    int line = 0;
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

// Text-mode reading a byte at a time: CR LF is LF, 0x1A ends the data, and a
// line longer than maxCount - 1 characters is read in pieces.
std::vector<std::string> TextModeLines(std::string_view bytes, std::size_t maxCount)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1a';) {
        char c = bytes[i++];
        if (c == '\r' && i < bytes.size() && bytes[i] == '\n') {
            c = '\n';
            ++i;
        }
        line += c;
        if (c == '\n' || line.size() == maxCount - 1) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

void CheckLineReading(const std::string& path, std::string_view bytes)
{
    for (const int maxCount : {256, 1024, 7}) {
        CSceneryTextFile file;
        std::error_code error;
        Require(file.Open(path, error));
        std::vector<std::string> lines;
        char buffer[1024];
        while (const int length = file.ReadString(buffer, maxCount)) {
            Require(length < maxCount && buffer[length] == '\0');
            lines.emplace_back(buffer, static_cast<std::size_t>(length));
        }
        Require(lines == TextModeLines(bytes, static_cast<std::size_t>(maxCount)));
    }
}

void CheckObjects(const CDaltrixDoc& doc)
{
    int previousLine = 0;
    for (const auto& object : doc.GetObjects()) {
        Require(object->GetPointCount() >= 0
                && object->GetPointCount() <= static_cast<int>(object->GetPoints().size()));
        Require(object->GetVertexCount() >= 0
                && object->GetVertexCount() <= static_cast<int>(object->GetPath().size()));
        for (int i = 0; i < object->GetVertexCount(); ++i)
            Require(object->GetPath()[i].penDown == 0 || object->GetPath()[i].penDown == 1);
        Require(object->GetLineNumber() > previousLine && object->GetLineNumber() <= doc.GetLinesRead());
        previousLine = object->GetLineNumber();
    }
}

// What a terminal would act on: a C0 control, DEL, or a C1 control in UTF-8.
bool HoldsControls(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte < 0x20 || byte == 0x7f || (byte == 0xc2 && next >= 0x80 && next <= 0x9f))
            return true;
    }
    return false;
}

// The problems lie within the file, in line order, the list within its
// bound, and their words reach a message as text to read.
void CheckProblems(const CDaltrixDoc& doc)
{
    const CReadProblems& problems = doc.GetProblems();
    Require(problems.Kept().size() <= CReadProblems::kKept && problems.Count() >= problems.Kept().size());
    const int editorLines = doc.GetEditorLines().EditorLine(doc.GetLinesRead());
    int previousLine = 0;
    for (const CReadProblem& problem : problems.Kept()) {
        Require(problem.line >= previousLine && problem.line >= 1 && problem.line <= editorLines + 1);
        Require(problem.column >= 0 && !KindName(problem.kind).empty());
        Require(!HoldsControls(FillProblemPattern("%1 %2 %5", problem, EnglishOperandNames())));
        previousLine = problem.line;
    }
}

// Every line reaches the surface clipped to it, every object's pen is restored
// after its path, and the read-out of the placement fits its pane.
void DrawAt(const CDaltrixDoc& doc, CSize size, double originLat, double originLon, double metresPerPixel)
{
    CRecordingDC dc(size);
    DrawMap(dc, DrawingOf(doc, {originLat, originLon, metresPerPixel}));
    for (const RecordedLine& line : dc.GetLines()) {
        for (int x : {line.x1, line.x2})
            Require(x >= -1 && x <= size.cx);
        for (int y : {line.y1, line.y2})
            Require(y >= -1 && y <= size.cy);
    }
    Require(dc.GetPenSelections().size() == 2 * doc.GetObjects().size());
    Require(dc.GetCurrentPen().GetColour() == RGB(0, 0, 0));
    Require(RadiansToDms(originLat, 1).size() <= 20);
    Require(RadiansToDms(originLon, 0).size() <= 20);
}

// The selection as its rule states it: the first object strictly nearest, within
// 1000 metres, else the earlier selection stays; the observer hears of its line.
void SelectAndCompare(CDaltrixDoc& doc, const CLastSelection& observer, double lat, double lon)
{
    const CSceneryObject* expected = doc.GetSelected();
    int expectedLine = doc.GetSelectedLine();
    double best = 1000000.0;
    for (const auto& object : doc.GetObjects()) {
        const double d = object->DistanceSquared(lat, lon);
        if (d < best) {
            expected = object.get();
            expectedLine = object->GetLineNumber();
            best = d;
        }
    }
    doc.SelectNearest(lat, lon);
    Require(doc.GetSelected() == expected && doc.GetSelectedLine() == expectedLine);
    Require(doc.GetObjects().empty() || observer.line == expectedLine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteToMemoryFile(data, size);
    CheckLineReading(path, {reinterpret_cast<const char*>(data), size});

    CDaltrixDoc doc;
    CLastSelection observer;
    doc.SetSelectionObserver(&observer);
    Require(doc.OnOpenDocument(path));
    CheckObjects(doc);
    CheckProblems(doc);
    // Splits around the middle only: every split read fills two contents'
    // fresh arenas, which costs more than the rest of an input.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::vector<std::uint64_t>& splits : SplitsToTry(bytes, 2)) {
        CSceneryContents parts;
        ReadSplitAt(path, splits, parts);
        Require(DifferenceBetween(parts, doc.GetContents()).empty());
    }

    double originLat, originLon;
    doc.GetOrigin(originLat, originLon);
    DrawAt(doc, {800, 600}, originLat, originLon, 1000.0);
    DrawAt(doc, {4800, 6600}, originLat, originLon, kFinestScale);
    DrawAt(doc, {800, 600}, 1.5, -3.0, 4096000.0);
    DrawAt(doc, {800, 600}, -1e6, 1e6, kFinestScale);

    SelectAndCompare(doc, observer, originLat, originLon);
    int measured = 0;
    for (const auto& object : doc.GetObjects()) {
        if (object->GetVertexCount() < 2)
            continue;
        // From its own first vertex, at the finest scale, most of an object lies
        // far outside the surface; near the middle of its first segment it is
        // close enough to be selected.
        const PathVertex& first = object->GetPath()[0];
        const PathVertex& second = object->GetPath()[1];
        if (measured == 0)
            DrawAt(doc, {800, 600}, first.lat, first.lon, kFinestScale);
        SelectAndCompare(doc, observer, (first.lat + second.lat) / 2 + 1e-6, (first.lon + second.lon) / 2);
        if (++measured == 3)
            break;
    }
    return 0;
}
