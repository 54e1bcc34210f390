#include "model/reading/SceneryReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "model/format/CommandWord.h"
#include "model/format/NumberGrammar.h"
#include "model/format/NumberText.h"
#include "model/reading/ReadProgress.h"
#include "model/scenery/Geo.h"
#include "model/scenery/SceneryContents.h"
#include "model/scenery/SceneryObject.h"

namespace {

// Commands and point lines are read 255 characters at a time, index lines 1023;
// a longer line is read as several.
constexpr int kCommandLineMax = 256;
constexpr int kIndexLineMax = CSceneryReader::kLineBufferSize;
constexpr int kCommandTokens = 20;
constexpr int kPointTokens = 5;

using number_grammar::IsDigit;

// The drawing commands whose operands are whole numbers, given the number at
// each token position; false for any other command. A point number that the
// point table does not hold is told to pointMissing.
template <class Operand, class PointMissing>
bool CarryOutDrawing(CSceneryObject& object, Command command, const Operand& operand, const PointMissing& pointMissing)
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
        if (!object.MoveToPt(operand(1)))
            pointMissing();
        return true;
    case Command::DrawToPt:
        if (!object.DrawToPt(operand(1)))
            pointMissing();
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

// Reads a point line of the form that scenery tools write, such as
// "12.5 0 -7": three numbers of the short form that ReadReal reads without a
// closer look, each after one space but the first, then the line feed; false
// for any other line, which then goes the general way. Such a line gives the
// general way three plain tokens, read to the same values, but this one looks
// at each character once.
bool ReadPlainPointLine(std::string_view line, double (&numbers)[3])
{
    if (line.empty() || line.back() != '\n')
        return false;
    const char* p = line.data();
    const char* const end = p + line.size() - 1;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && (p == end || *p++ != ' '))
            return false;
        if (!number_text::ReadShortReal(p, end, numbers[i]))
            return false;
    }
    return p == end;
}

// Carries out a plain line of a drawing command that has all its operands;
// false for any other, which then goes the general way.
template <class PointMissing>
bool CarryOutPlainLine(const PlainLine& plain, CSceneryObject& object, const PointMissing& pointMissing)
{
    const Command command = CommandOf(plain.word);
    if (OperandsOf(command) > plain.count)
        return false;
    return CarryOutDrawing(
        object, command, [&](int position) { return plain.numbers[position - 1]; }, pointMissing);
}

} // namespace

CSceneryReader::CSceneryReader(CSceneryContents& contents, CReadProgress* progress, int linesPerReport,
                               bool collectProblems)
    : m_contents(contents), m_progress(progress), m_linesPerReport(std::max(linesPerReport, 1)),
      m_linesUntilReport(m_linesPerReport)
{
    if (collectProblems)
        m_checks.emplace(contents.m_problems, contents.m_editorLines);
}

bool CSceneryReader::Open(const std::string& path, std::error_code& error)
{
    if (!m_file.Open(path, error))
        return false;
    m_contents.m_linesRead = 0;
    m_contents.m_fileStamp = m_file.GetStamp();
    return true;
}

void CSceneryReader::OpenText(std::string_view text)
{
    m_file.OpenText(text);
    m_contents.m_linesRead = 0;
    m_contents.m_fileStamp = m_file.GetStamp();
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
        if (m_current && ReadPlainLine(m_line, plain)
            && CarryOutPlainLine(plain, *m_current, [this] { PlainLinePointMissing(); }))
            continue;
        const int count = Tokenize(m_line, m_tokens, kCommandTokens);
        CheckNul();
        if (count > 0)
            CarryOut();
    }
    return true;
}

bool CSceneryReader::ReadLine(int maxCount)
{
    const int pieceBefore = static_cast<int>(m_line.size());
    m_pieceStart = m_lineContinues ? m_pieceStart.After(m_line) : TextColumns{};
    m_line = m_file.ReadStringView(m_lineBuffer, maxCount);
    if (m_line.empty()) {
        if (m_checks)
            CheckEndOfData();
        return false;
    }
    // A file of more than INT_MAX lines keeps counting at INT_MAX.
    if (m_contents.m_linesRead < INT_MAX)
        ++m_contents.m_linesRead;
    // A line that did not end with its line feed goes on in the next one.
    if (m_lineContinues) [[unlikely]]
        NoteContinuation(pieceBefore);
    m_lineContinues = m_line.back() != '\n';
    if (--m_linesUntilReport == 0) {
        m_linesUntilReport = m_linesPerReport;
        ReportProgress();
    }
    return true;
}

void CSceneryReader::NoteContinuation(int pieceBefore)
{
    m_contents.m_editorLines.AddContinuation(m_contents.m_linesRead);
    // One problem for the line, at its first piece's end.
    if (m_checks && m_pieceStart.bytes == pieceBefore)
        m_checks->LongLine(Place(), pieceBefore - 1);
}

bool CSceneryReader::ReadBlockLine(int maxCount)
{
    if (ReadLine(maxCount))
        return true;
    if (!m_file.IsStopped())
        return false;
    // The block goes on past the stop: so does this read, to the next one.
    m_file.MoveStopOn();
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

ReadPlace CSceneryReader::Place() const
{
    return {.readerLine = m_contents.m_linesRead, .text = m_line, .start = m_pieceStart};
}

int CSceneryReader::BlockLine() const
{
    return m_current ? m_current->GetLineNumber() : 0;
}

void CSceneryReader::CheckNul()
{
    if (m_checks && m_tokens.endedAtNul)
        m_checks->NulByte(Place());
}

void CSceneryReader::PlainLinePointMissing()
{
    if (!m_checks)
        return;
    Tokenize(m_line, m_tokens, 2);
    m_checks->UnknownPoint(Place(), m_tokens[1]);
}

void CSceneryReader::CheckEndOfData()
{
    const std::uint64_t mark = m_file.GetEndMark();
    if (m_endMarkChecked || mark == CSceneryTextFile::kNoEndMark)
        return;
    m_endMarkChecked = true;
    if (m_file.HoldsTextFrom(mark + 1))
        m_checks->TextAfterEnd(Place(), m_lineContinues, static_cast<long long>(m_file.GetLength() - mark - 1));
}

void CSceneryReader::CarryOut()
{
    const Command command = CommandOf(m_tokens[0]);
    if (m_checks)
        m_checks->CheckCommandLine(Place(), command, m_tokens, BlockLine());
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
        CarryOutDrawing(
            *m_current, command, [this](int position) { return ReadInteger(m_tokens[position]); },
            [this] {
                if (m_checks)
                    m_checks->UnknownPoint(Place(), m_tokens[1]);
            });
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
    if (m_checks)
        m_checks->BeginPoints(Place());
    double numbers[3];
    while (ReadBlockLine(kCommandLineMax)) {
        if (m_current && ReadPlainPointLine(m_line, numbers)) {
            m_current->AddPoint(numbers[0], numbers[2], numbers[1]);
            continue;
        }
        const int count = Tokenize(m_line, m_tokens, kPointTokens);
        CheckNul();
        if (count == 0)
            continue;
        if (m_tokens[0] == "/") {
            if (m_checks)
                m_checks->EndPoints(true);
            return;
        }
        // Most point lines are three plain numbers, which need no closer look.
        bool plain = count >= 3;
        if (m_current) {
            const double east = ReadReal(m_tokens[0], plain);
            const double alt = ReadReal(m_tokens[1], plain);
            const double north = ReadReal(m_tokens[2], plain);
            m_current->AddPoint(east, north, alt);
        } else {
            plain = false;
        }
        if (m_checks && !plain)
            m_checks->CheckPointLine(Place(), m_tokens);
    }
    if (m_checks)
        m_checks->EndPoints(false);
}

void CSceneryReader::ReadPolygon()
{
    const int polygonLine = m_contents.m_linesRead;
    bool first = true;
    int firstIndex = -1;
    bool ended = false;
    while (!ended && ReadBlockLine(kIndexLineMax)) {
        const int count = Tokenize(m_line, m_tokens, CTokenTable::kCapacity);
        CheckNul();
        for (int i = 0; i < count; ++i) {
            const std::string_view token = m_tokens[i];
            if (!IsDigit(token.front())) {
                ended = true;
                if (m_checks)
                    m_checks->EndIndex(Place(), token, polygonLine, BlockLine());
                break;
            }
            bool plain = true;
            const int index = ReadInteger(token, plain);
            if (m_checks && !plain)
                m_checks->CheckIndexWord(Place(), token, polygonLine);
            if (!m_current)
                continue;
            bool known;
            if (first) {
                firstIndex = index;
                first = false;
                known = m_current->MoveToPt(index);
            } else {
                known = m_current->DrawToPt(index);
            }
            if (m_checks && !known)
                m_checks->UnknownPoint(Place(), token);
        }
    }
    if (m_checks && !ended)
        m_checks->EndIndex(Place(), {}, polygonLine, BlockLine());
    if (m_current && firstIndex >= 0)
        m_current->DrawToPt(firstIndex);
}
