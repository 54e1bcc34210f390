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
// so reading is not re-entrant. g_line is the line just read: in the file's own
// buffer when it lies whole there, else copied into g_lineBuffer.
char g_lineBuffer[kIndexLineMax];
std::string_view g_line;
CTokenTable g_tokens;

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

enum class Command {
    None,
    MaxNorth,
    MinNorth,
    MaxEast,
    MinEast,
    RefPoint,
    Points, // and VecPoints
    Polygon, // 3DPoly and ShadedPoly
    RotatedCall,
    Building,
    MoveToPt,
    DrawToPt,
    MoveTo,
    DrawTo, // and LineTo
    DotLine,
};

// The command of the commands table whose word matches the token. The words
// differ from each other, so the length picks the few that can match; only
// RefPoint matches every token that begins with it.
Command CommandOf(std::string_view word)
{
    if (word.size() > 8 && word.starts_with("RefPoint"))
        return Command::RefPoint;
    switch (word.size()) {
    case 6:
        if (Is(word, "DrawTo") || Is(word, "LineTo"))
            return Command::DrawTo;
        if (Is(word, "MoveTo"))
            return Command::MoveTo;
        if (Is(word, "Points"))
            return Command::Points;
        if (Is(word, "3DPoly"))
            return Command::Polygon;
        return Command::None;
    case 7:
        if (Is(word, "DotLine"))
            return Command::DotLine;
        if (Is(word, "MaxEast"))
            return Command::MaxEast;
        if (Is(word, "MinEast"))
            return Command::MinEast;
        return Command::None;
    case 8:
        if (Is(word, "RefPoint"))
            return Command::RefPoint;
        if (Is(word, "DrawToPt"))
            return Command::DrawToPt;
        if (Is(word, "Building"))
            return Command::Building;
        if (Is(word, "MoveToPt"))
            return Command::MoveToPt;
        if (Is(word, "MaxNorth"))
            return Command::MaxNorth;
        if (Is(word, "MinNorth"))
            return Command::MinNorth;
        return Command::None;
    case 9:
        return Is(word, "VecPoints") ? Command::Points : Command::None;
    case 10:
        return Is(word, "ShadedPoly") ? Command::Polygon : Command::None;
    case 11:
        return Is(word, "RotatedCall") ? Command::RotatedCall : Command::None;
    default:
        return Command::None;
    }
}

// The drawing commands whose operands are whole numbers, given the number at
// each token position; false for any other command.
template <class Operand>
bool CarryOutDrawing(CSceneryObject& object, Command command, const Operand& operand)
{
    switch (command) {
    case Command::Building: {
        const int halfWidth = operand(5) / 2;
        const int halfDepth = operand(6) / 2;
        object.MoveTo(-halfWidth, -halfDepth, 0);
        object.DrawTo(-halfWidth, halfDepth, 0);
        object.DrawTo(halfWidth, halfDepth, 0);
        object.DrawTo(halfWidth, -halfDepth, 0);
        object.DrawTo(-halfWidth, -halfDepth, 0);
        return true;
    }
    case Command::MoveToPt:
        object.MoveToPt(operand(1));
        return true;
    case Command::DrawToPt:
        object.DrawToPt(operand(1));
        return true;
    case Command::MoveTo:
        object.MoveTo(operand(1), operand(3), operand(2));
        return true;
    case Command::DrawTo:
        object.DrawTo(operand(1), operand(3), operand(2));
        return true;
    case Command::DotLine:
        object.MoveTo(operand(1), operand(3), operand(2));
        object.DrawTo(operand(4), operand(6), operand(5));
        return true;
    default:
        return false;
    }
}

// The last token position that a drawing command reads.
int OperandsOf(Command command)
{
    switch (command) {
    case Command::MoveToPt:
    case Command::DrawToPt:
        return 1;
    case Command::MoveTo:
    case Command::DrawTo:
        return 3;
    case Command::Building:
    case Command::DotLine:
        return 6;
    default:
        return INT_MAX;
    }
}

// A command line in the form that scenery tools write, such as "DrawTo 12 0 -7":
// a word, then whole numbers of at most nine digits, each after one space, then
// the line feed.
struct PlainLine {
    static constexpr int kMaxNumbers = 6;

    std::string_view word;
    int count = 0;
    int numbers[kMaxNumbers] = {};
};

// Reads a line of that form; false for any other line, which then goes the
// general way. On such a line Tokenize gives the word and the numbers as its
// tokens and ReadInteger gives the numbers, so that both ways agree, but this
// one looks at each character once.
bool ReadPlainLine(std::string_view line, PlainLine& plain)
{
    // The line feed that ends the line also ends every loop below.
    if (line.empty() || line.back() != '\n')
        return false;
    const char* p = line.data();
    const char* const word = p;
    for (; *p != ' '; ++p) {
        if (*p == '\t' || *p == '\n' || *p == '\0')
            return false;
    }
    if (p == word)
        return false;
    plain.word = std::string_view(word, static_cast<std::size_t>(p - word));
    plain.count = 0;
    while (*p == ' ') {
        if (plain.count == PlainLine::kMaxNumbers)
            return false;
        ++p;
        const bool negative = *p == '-';
        if (negative)
            ++p;
        const char* const digits = p;
        int value = 0;
        for (; IsDigit(*p); ++p) {
            if (p - digits == 9)
                return false; // ten digits may overflow
            value = value * 10 + (*p - '0');
        }
        if (p == digits)
            return false;
        plain.numbers[plain.count++] = negative ? -value : value;
    }
    return *p == '\n' && p + 1 == line.data() + line.size();
}

// Carries out a plain line of a drawing command that has all its operands;
// false for any other, which then goes the general way.
bool CarryOutPlainLine(const PlainLine& plain, CSceneryObject& object)
{
    const Command command = CommandOf(plain.word);
    if (OperandsOf(command) > plain.count)
        return false;
    return CarryOutDrawing(object, command, [&](int position) { return plain.numbers[position - 1]; });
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
    m_objectArena.Release();
    m_pointArena.Release();
    m_pathArena.Release();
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
    PlainLine plain;
    while (ReadLine(file, kCommandLineMax)) {
        if (current && ReadPlainLine(g_line, plain) && CarryOutPlainLine(plain, *current))
            continue;
        if (Tokenize(g_line, g_tokens, kCommandTokens) > 0)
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
    g_line = file.ReadStringView(g_lineBuffer, maxCount);
    if (g_line.empty())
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
    const Command command = CommandOf(g_tokens[0]);
    switch (command) {
    case Command::None:
        return;
    case Command::MaxNorth:
        m_maxNorth = DmsToRadians(g_tokens[1]);
        return;
    case Command::MinNorth:
        m_minNorth = DmsToRadians(g_tokens[1]);
        return;
    case Command::MaxEast:
        m_maxEast = DmsToRadians(g_tokens[1]);
        return;
    case Command::MinEast:
        m_minEast = DmsToRadians(g_tokens[1]);
        return;
    case Command::RefPoint:
        ReadRefPoint(current);
        return;
    case Command::Points:
        if (current)
            current->SetPointBase(ReadInteger(g_tokens[1]));
        ReadPoints(file, current);
        return;
    case Command::Polygon:
        ReadPolygon(file, current);
        return;
    default:
        break;
    }
    if (!current)
        return; // the remaining commands need an object to act on
    if (command == Command::RotatedCall)
        current->SetRotation(Real(3));
    else
        CarryOutDrawing(*current, command, [](int position) { return ReadInteger(g_tokens[position]); });
}

void CDaltrixDoc::ReadRefPoint(CSceneryObject*& current)
{
    if (current)
        current->FreeExtra(); // its block has ended
    auto object = CSceneryObject::CreateInArenas(m_objectArena, m_pointArena, m_pathArena);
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
        if (Tokenize(g_line, g_tokens, kPointTokens) == 0)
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
        const int count = Tokenize(g_line, g_tokens, CTokenTable::kCapacity);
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
