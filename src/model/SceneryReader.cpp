#include "SceneryReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "Geo.h"
#include "NumberText.h"
#include "ReadProgress.h"
#include "SceneryContents.h"
#include "SceneryObject.h"

namespace {

// Commands and point lines are read 255 characters at a time, index lines 1023;
// a longer line is read as several.
constexpr int kCommandLineMax = 256;
constexpr int kIndexLineMax = CSceneryReader::kLineBufferSize;
constexpr int kCommandTokens = 20;
constexpr int kPointTokens = 5;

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

CSceneryReader::CSceneryReader(CSceneryContents& contents, CReadProgress* progress, int linesPerReport)
    : m_contents(contents), m_progress(progress), m_linesPerReport(std::max(linesPerReport, 1)),
      m_linesUntilReport(m_linesPerReport)
{
}

bool CSceneryReader::Open(const std::string& path, std::error_code& error)
{
    if (!m_file.Open(path, error))
        return false;
    m_contents.m_linesRead = 0;
    m_contents.m_fileStamp = m_file.GetStamp();
    return true;
}

bool CSceneryReader::OpenRestOf(const CSceneryReader& other, std::uint64_t start, std::error_code& error)
{
    if (!m_file.OpenAt(other.m_file, start, error))
        return false;
    m_contents.m_linesRead = 0;
    m_contents.m_fileStamp = m_file.GetStamp();
    return true;
}

bool CSceneryReader::ReadCommands(std::uint64_t count)
{
    PlainLine plain;
    for (; count > 0; --count) {
        if (!ReadLine(kCommandLineMax)) {
            if (m_current)
                m_current->FreeExtra(); // the last block has ended
            return false;
        }
        if (m_current && ReadPlainLine(m_line, plain) && CarryOutPlainLine(plain, *m_current))
            continue;
        if (Tokenize(m_line, m_tokens, kCommandTokens) > 0)
            CarryOut();
    }
    return true;
}

bool CSceneryReader::ReadLine(int maxCount)
{
    m_line = m_file.ReadStringView(m_lineBuffer, maxCount);
    if (m_line.empty())
        return false;
    // A file of more than INT_MAX lines keeps counting at INT_MAX.
    if (m_contents.m_linesRead < INT_MAX)
        ++m_contents.m_linesRead;
    // A line that did not end with its line feed goes on in the next one.
    if (m_lineContinues)
        m_contents.m_editorLines.AddContinuation(m_contents.m_linesRead);
    m_lineContinues = m_line.back() != '\n';
    if (--m_linesUntilReport == 0) {
        m_linesUntilReport = m_linesPerReport;
        ReportProgress();
    }
    return true;
}

bool CSceneryReader::ReadBlockLine(int maxCount)
{
    if (ReadLine(maxCount))
        return true;
    if (!m_file.IsStopped())
        return false;
    // The block goes on past the stop: this read goes on to the end of the
    // file, and the other reader's part counts no more.
    m_file.StopAt(CSceneryTextFile::kNoStop);
    m_otherBytesRead = nullptr;
    return ReadLine(maxCount);
}

void CSceneryReader::ReportProgress()
{
    if (!m_progress)
        return;
    std::uint64_t bytesRead = m_file.GetPosition();
    if (m_otherBytesRead)
        bytesRead += m_otherBytesRead->load(std::memory_order_relaxed);
    m_bytesReported = std::max(m_bytesReported, std::min(bytesRead, m_file.GetLength()));
    m_progress->OnReadProgress(m_bytesReported, m_file.GetLength());
}

double CSceneryReader::Real(int token) const
{
    return ReadReal(m_tokens[token]);
}

void CSceneryReader::CarryOut()
{
    const Command command = CommandOf(m_tokens[0]);
    switch (command) {
    case Command::None:
        return;
    case Command::MaxNorth:
        m_contents.m_maxNorth = DmsToRadians(m_tokens[1]);
        return;
    case Command::MinNorth:
        m_contents.m_minNorth = DmsToRadians(m_tokens[1]);
        return;
    case Command::MaxEast:
        m_contents.m_maxEast = DmsToRadians(m_tokens[1]);
        return;
    case Command::MinEast:
        m_contents.m_minEast = DmsToRadians(m_tokens[1]);
        return;
    case Command::RefPoint:
        ReadRefPoint();
        return;
    case Command::Points:
        if (m_current)
            m_current->SetPointBase(ReadInteger(m_tokens[1]));
        ReadPoints();
        return;
    case Command::Polygon:
        ReadPolygon();
        return;
    default:
        break;
    }
    if (!m_current)
        return; // the remaining commands need an object to act on
    if (command == Command::RotatedCall)
        m_current->SetRotation(Real(3));
    else
        CarryOutDrawing(*m_current, command, [this](int position) { return ReadInteger(m_tokens[position]); });
}

void CSceneryReader::ReadRefPoint()
{
    if (m_current)
        m_current->FreeExtra(); // its block has ended
    CSceneryObject& object = m_contents.AddObject();
    object.SetReference(m_tokens[1], m_tokens[2]);
    object.SetScale(Real(4));
    object.SetLineNumber(m_contents.m_linesRead);
    m_current = &object;
}

void CSceneryReader::ReadPoints()
{
    if (m_current)
        m_current->ClearPoints();
    while (ReadBlockLine(kCommandLineMax)) {
        if (Tokenize(m_line, m_tokens, kPointTokens) == 0)
            continue;
        if (m_tokens[0] == "/")
            return;
        if (m_current)
            m_current->AddPoint(Real(0), Real(2), Real(1));
    }
}

void CSceneryReader::ReadPolygon()
{
    bool first = true;
    int firstIndex = -1;
    bool ended = false;
    while (!ended && ReadBlockLine(kIndexLineMax)) {
        const int count = Tokenize(m_line, m_tokens, CTokenTable::kCapacity);
        for (int i = 0; i < count; ++i) {
            const std::string_view token = m_tokens[i];
            if (!IsDigit(token.front())) {
                ended = true;
                break;
            }
            const int index = ReadInteger(token);
            if (!m_current)
                continue;
            if (first) {
                firstIndex = index;
                first = false;
                m_current->MoveToPt(index);
            } else {
                m_current->DrawToPt(index);
            }
        }
    }
    if (m_current && firstIndex >= 0)
        m_current->DrawToPt(firstIndex);
}
