#include "DaltrixDoc.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "Geo.h"
#include "NumberText.h"
#include "ReadProgress.h"
#include "SelectionPane.h"
#include "StdioFile.h"
#include "Tokenizer.h"

namespace {

// Commands and point lines are read 255 characters at a time, index lines 1023;
// a longer line is read as several.
constexpr int kCommandLineMax = 256;
constexpr int kIndexLineMax = 1024;
constexpr int kCommandTokens = 20;
constexpr int kPointTokens = 5;

constexpr double kNoDistance = 1000000.0;

// Often enough for a window to repaint several times a second, seldom enough
// to cost nothing measurable.
constexpr int kLinesPerProgressReport = 16384;

// Tells the start of a read and, however the read ends, its end.
class ReadProgressReport {
public:
    explicit ReadProgressReport(CReadProgress* progress) : m_progress(progress)
    {
        if (m_progress)
            m_progress->OnReadStarted();
    }
    ReadProgressReport(const ReadProgressReport&) = delete;
    ReadProgressReport& operator=(const ReadProgressReport&) = delete;
    ~ReadProgressReport()
    {
        if (m_progress)
            m_progress->OnReadEnded();
    }

private:
    CReadProgress* m_progress;
};

// The reader's line buffer and token table exist once for the whole program,
// so reading is not re-entrant.
char g_lineBuffer[kIndexLineMax];
CTokenTable g_tokens;

double Integer(int token)
{
    return ReadInteger(g_tokens[token]);
}

double Real(int token)
{
    return ReadReal(g_tokens[token]);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Equality with a command word whose length the compiler knows, so that no
// library call is made for each of the words a line is compared with.
template <std::size_t N>
bool Is(std::string_view word, const char (&command)[N])
{
    return word.size() == N - 1 && std::memcmp(word.data(), command, N - 1) == 0;
}

} // namespace

CDaltrixDoc::~CDaltrixDoc()
{
    DeleteContents();
}

bool CDaltrixDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CDaltrixDoc::DeleteContents()
{
    m_objects.clear();
    m_maxNorth = m_minNorth = m_maxEast = m_minEast = 0.0;
    m_pSelected = nullptr;
    m_selectedLine = -1;
    CDocument::DeleteContents();
}

void CDaltrixDoc::GetOrigin(double& lat, double& lon) const
{
    lat = m_maxNorth;
    lon = m_minEast;
}

bool CDaltrixDoc::OnOpenDocument(const std::string& path)
{
    DeleteContents();
    CStdioFile file;
    if (!file.Open(path, m_openError))
        return false;

    m_linesRead = 0;
    const ReadProgressReport report(m_readProgress);
    CSceneryObject* current = nullptr;
    while (ReadLine(file, kCommandLineMax)) {
        if (Tokenize(g_lineBuffer, g_tokens, kCommandTokens) > 0)
            CarryOut(file, current);
    }
    if (current)
        current->FreeExtra();
    // A failed read keeps what was read so far but is no successful open.
    m_openError = file.GetReadError();
    if (m_openError)
        return false;
    UpdateAllViews(nullptr, 0);
    return true;
}

bool CDaltrixDoc::ReadLine(CStdioFile& file, int maxCount)
{
    if (file.ReadString(g_lineBuffer, maxCount) == 0)
        return false;
    // A file of more than INT_MAX lines keeps counting at INT_MAX.
    if (m_linesRead < INT_MAX)
        ++m_linesRead;
    if (m_readProgress && m_linesRead % kLinesPerProgressReport == 0)
        m_readProgress->OnReadProgress(file.GetPosition(), file.GetLength());
    return true;
}

void CDaltrixDoc::CarryOut(CStdioFile& file, CSceneryObject*& current)
{
    const std::string_view word = g_tokens[0];
    if (Is(word, "MaxNorth"))
        m_maxNorth = DmsToRadians(g_tokens[1]);
    else if (Is(word, "MinNorth"))
        m_minNorth = DmsToRadians(g_tokens[1]);
    else if (Is(word, "MaxEast"))
        m_maxEast = DmsToRadians(g_tokens[1]);
    else if (Is(word, "MinEast"))
        m_minEast = DmsToRadians(g_tokens[1]);
    else if (word.starts_with("RefPoint"))
        ReadRefPoint(current);
    else if (Is(word, "Points") || Is(word, "VecPoints")) {
        if (current)
            current->SetPointBase(ReadInteger(g_tokens[1]));
        ReadPoints(file, current);
    } else if (Is(word, "3DPoly") || Is(word, "ShadedPoly"))
        ReadPolygon(file, current);
    else if (!current)
        return; // the remaining commands need an object to act on
    else if (Is(word, "RotatedCall"))
        current->SetRotation(Real(3));
    else if (Is(word, "Building")) {
        const int halfWidth = ReadInteger(g_tokens[5]) / 2;
        const int halfDepth = ReadInteger(g_tokens[6]) / 2;
        current->MoveTo(-halfWidth, -halfDepth, 0);
        current->DrawTo(-halfWidth, halfDepth, 0);
        current->DrawTo(halfWidth, halfDepth, 0);
        current->DrawTo(halfWidth, -halfDepth, 0);
        current->DrawTo(-halfWidth, -halfDepth, 0);
    } else if (Is(word, "MoveToPt"))
        current->MoveToPt(ReadInteger(g_tokens[1]));
    else if (Is(word, "DrawToPt"))
        current->DrawToPt(ReadInteger(g_tokens[1]));
    else if (Is(word, "MoveTo"))
        current->MoveTo(Integer(1), Integer(3), Integer(2));
    else if (Is(word, "DrawTo") || Is(word, "LineTo"))
        current->DrawTo(Integer(1), Integer(3), Integer(2));
    else if (Is(word, "DotLine")) {
        current->MoveTo(Integer(1), Integer(3), Integer(2));
        current->DrawTo(Integer(4), Integer(6), Integer(5));
    }
}

void CDaltrixDoc::ReadRefPoint(CSceneryObject*& current)
{
    if (current)
        current->FreeExtra(); // its block has ended
    auto object = std::make_unique<CSceneryObject>();
    object->SetReference(g_tokens[1], g_tokens[2]);
    object->SetScale(Real(4));
    object->SetLineNumber(m_linesRead);
    current = object.get();
    m_objects.push_back(std::move(object));
}

void CDaltrixDoc::ReadPoints(CStdioFile& file, CSceneryObject* object)
{
    if (object)
        object->ClearPoints();
    while (ReadLine(file, kCommandLineMax)) {
        if (Tokenize(g_lineBuffer, g_tokens, kPointTokens) == 0)
            continue;
        if (g_tokens[0] == "/")
            return;
        if (object)
            object->AddPoint(Real(0), Real(2), Real(1));
    }
}

void CDaltrixDoc::ReadPolygon(CStdioFile& file, CSceneryObject* object)
{
    bool first = true;
    int firstIndex = -1;
    bool ended = false;
    while (!ended && ReadLine(file, kIndexLineMax)) {
        const int count = Tokenize(g_lineBuffer, g_tokens, CTokenTable::kCapacity);
        for (int i = 0; i < count; ++i) {
            const std::string_view token = g_tokens[i];
            if (!IsDigit(token.front())) {
                ended = true;
                break;
            }
            const int index = ReadInteger(token);
            if (!object)
                continue;
            if (first) {
                firstIndex = index;
                first = false;
                object->MoveToPt(index);
            } else {
                object->DrawToPt(index);
            }
        }
    }
    if (object && firstIndex >= 0)
        object->DrawToPt(firstIndex);
}

void CDaltrixDoc::Draw(CDC* dc, double originLat, double originLon, double metresPerPixel) const
{
    for (const auto& object : m_objects)
        object->Draw(dc, originLat, originLon, metresPerPixel, object.get() == m_pSelected);
}

void CDaltrixDoc::SelectNearest(double lat, double lon)
{
    if (m_objects.empty())
        return;
    const double cosLat = std::cos(lat);
    double best = kNoDistance;
    for (const auto& object : m_objects) {
        // An object that cannot come nearer than the best so far could only tie.
        if (object->DistanceSquaredLowerBound(lat, lon, cosLat) >= best)
            continue;
        const double d = object->DistanceSquared(lat, lon, cosLat);
        if (d < best) {
            m_pSelected = object.get();
            m_selectedLine = object->GetLineNumber();
            best = d;
        }
    }
    if (m_selectionPane)
        m_selectionPane->SetSelectionPane(std::to_string(m_selectedLine));
}
