#include "ReadChecks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

#include "EditorLines.h"
#include "Geo.h"
#include "NumberText.h"
#include "SceneryContents.h"
#include "Tokenizer.h"

namespace {

// A word from the file goes into a problem at most this long, so that the kept
// problems of a hostile file stay small.
constexpr std::size_t kWordShown = 60;

using number_text::IsDigit;

// The white space that the number conversions skip before a number.
bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string Shown(std::string_view word)
{
    if (word.size() <= kWordShown)
        return std::string(word);
    return std::string(word.substr(0, kWordShown)) + "...";
}

std::string RealText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The end of the digits from p on.
const char* SkipDigits(const char* p, const char* end)
{
    while (p != end && IsDigit(*p))
        ++p;
    return p;
}

// The end of the longest decimal number from p on, as the real conversion
// reads it (digits with an optional point and fraction, an optional
// exponent); p itself when there is none.
const char* RealEnd(const char* p, const char* end)
{
    const char* const start = p;
    p = SkipDigits(p, end);
    bool digits = p != start;
    if (p != end && *p == '.') {
        const char* const fraction = SkipDigits(p + 1, end);
        digits = digits || fraction != p + 1;
        p = fraction;
    }
    if (!digits)
        return start;
    if (p != end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != end && (*q == '+' || *q == '-'))
            ++q;
        const char* const exponent = SkipDigits(q, end);
        if (exponent != q)
            p = exponent;
    }
    return p;
}

struct OperandProblem {
    ProblemKind kind;
    std::string value;
};

// The start of the number in a word, after the white space and the sign that
// the conversions skip.
const char* NumberStart(std::string_view word)
{
    const char* p = word.data();
    const char* const end = p + word.size();
    while (p != end && IsSpace(*p))
        ++p;
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    return p;
}

std::optional<OperandProblem> IntegerProblem(std::string_view word)
{
    const char* const end = word.data() + word.size();
    const char* const digits = NumberStart(word);
    const char* const stop = SkipDigits(digits, end);
    const auto problem = [&](ProblemKind kind) { return OperandProblem{kind, std::to_string(ReadInteger(word))}; };
    if (stop == digits)
        return problem(ProblemKind::NotANumber);
    if (stop != end)
        return problem(RealEnd(digits, end) == end ? ProblemKind::FractionDropped : ProblemKind::NumberTail);
    if (stop - digits <= 9)
        return std::nullopt;
    // Leading zeros do not make a number large.
    const char* significant = digits;
    while (significant + 1 < stop && *significant == '0')
        ++significant;
    const bool negative = digits != word.data() && *(digits - 1) == '-';
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    const std::string_view magnitude(significant, static_cast<std::size_t>(stop - significant));
    if (magnitude.size() > limit.size() || (magnitude.size() == limit.size() && magnitude > limit))
        return problem(ProblemKind::OutOfRange);
    return std::nullopt;
}

std::optional<OperandProblem> RealProblem(std::string_view word)
{
    const char* const end = word.data() + word.size();
    const char* const number = NumberStart(word);
    const char* const stop = RealEnd(number, end);
    const auto problem = [&](ProblemKind kind) { return OperandProblem{kind, RealText(ReadReal(word))}; };
    if (stop == number)
        return problem(ProblemKind::NotANumber);
    if (stop != end)
        return problem(ProblemKind::NumberTail);
    // Only an exponent or some 300 digits take a number beyond a double.
    if (word.size() > 16 || word.find_first_of("eE") != std::string_view::npos) {
        if (std::isinf(ReadReal(word)))
            return problem(ProblemKind::OutOfRange);
    }
    return std::nullopt;
}

// The value of a run of digits, as far as a comparison with small numbers
// needs it: runs longer than nine digits count as 1e9.
long long DigitsValue(const char* begin, const char* end)
{
    if (end - begin > 9)
        return 1'000'000'000;
    long long value = 0;
    for (const char* p = begin; p != end; ++p)
        value = value * 10 + (*p - '0');
    return value;
}

// The parts of an angle word of exactly the form N35d40m12.3s, with the
// hemisphere letters of its axis: the degrees and minutes, the whole seconds
// and whether the seconds have a fraction other than 0.
struct AngleParts {
    long long degrees;
    long long minutes;
    long long seconds;
    bool fraction;
};

std::optional<AngleParts> ReadAngleParts(std::string_view word, bool latitude)
{
    if (word.empty())
        return std::nullopt;
    const char hemisphere = word.front();
    if (latitude ? hemisphere != 'N' && hemisphere != 'S' : hemisphere != 'E' && hemisphere != 'W')
        return std::nullopt;
    const char* p = word.data() + 1;
    const char* const end = word.data() + word.size();
    // Digits up to the unit letter, which must follow them.
    const auto part = [&](char unit, long long& value) {
        const char* const digits = p;
        p = SkipDigits(p, end);
        if (p == digits || p == end || *p != unit)
            return false;
        value = DigitsValue(digits, p);
        ++p;
        return true;
    };
    AngleParts parts{};
    if (!part('d', parts.degrees) || !part('m', parts.minutes))
        return std::nullopt;
    const char* const seconds = p;
    p = SkipDigits(p, end);
    parts.seconds = DigitsValue(seconds, p);
    if (p != end && *p == '.') {
        const char* const fraction = p + 1;
        p = SkipDigits(fraction, end);
        parts.fraction = std::any_of(fraction, p, [](char c) { return c != '0'; });
    }
    if (p == seconds || p == end || *p != 's' || p + 1 != end)
        return std::nullopt;
    return parts;
}

std::optional<OperandProblem> AngleProblem(std::string_view word, bool latitude)
{
    const auto parts = ReadAngleParts(word, latitude);
    const auto read = [&] { return RadiansToDms(DmsToRadians(word), latitude); };
    if (!parts)
        return OperandProblem{ProblemKind::BadAngle, read()};
    const bool beyondTheRightAngle = parts->degrees > 90
        || (parts->degrees == 90 && (parts->minutes > 0 || parts->seconds > 0 || parts->fraction));
    if (parts->minutes >= 60 || parts->seconds >= 60 || (latitude && beyondTheRightAngle))
        return OperandProblem{ProblemKind::AngleOutOfRange, read()};
    return std::nullopt;
}

// Whether one edit (a character put in, left out, changed, or two neighbours
// swapped) turns the one word into the other.
bool WithinOneEdit(std::string_view a, std::string_view b)
{
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i])
        ++i;
    if (i == b.size())
        return true;
    if (a.size() != b.size())
        return a.substr(i + 1) == b.substr(i);
    if (a.substr(i + 1) == b.substr(i + 1))
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

std::string Lower(std::string_view word)
{
    std::string lower(word);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The command word that the word is one edit from, or equal to but for case;
// empty for none.
std::string_view CommandMeant(std::string_view word)
{
    // The command words have 6 to 11 characters; a word that begins with
    // "RefPoint" but for case is one but for case.
    if (word.size() < 5)
        return {};
    if (Lower(word.substr(0, 8)) == "refpoint")
        return "RefPoint";
    if (word.size() > 12)
        return {};
    const std::string lower = Lower(word);
    for (const std::string_view command : command_word::kWords) {
        if (WithinOneEdit(lower, Lower(command)))
            return command;
    }
    return {};
}

// The word positions a command reads.
struct Operand {
    int position;
    OperandKind kind;
};

std::span<const Operand> OperandsRead(Command command)
{
    using enum OperandKind;
    static constexpr Operand kLatitude[] = {{1, Latitude}};
    static constexpr Operand kLongitude[] = {{1, Longitude}};
    static constexpr Operand kRefPoint[] = {{1, Latitude}, {2, Longitude}, {4, Scale}};
    static constexpr Operand kFirstInteger[] = {{1, Integer}};
    static constexpr Operand kRotatedCall[] = {{3, Real}};
    static constexpr Operand kBuilding[] = {{5, Integer}, {6, Integer}};
    static constexpr Operand kOffsets[] = {{1, Integer}, {2, Integer}, {3, Integer},
                                           {4, Integer}, {5, Integer}, {6, Integer}};
    switch (command) {
    case Command::MaxNorth:
    case Command::MinNorth:
        return kLatitude;
    case Command::MaxEast:
    case Command::MinEast:
        return kLongitude;
    case Command::RefPoint:
        return kRefPoint;
    case Command::Points:
    case Command::MoveToPt:
    case Command::DrawToPt:
        return kFirstInteger;
    case Command::RotatedCall:
        return kRotatedCall;
    case Command::Building:
        return kBuilding;
    case Command::MoveTo:
    case Command::DrawTo:
        return std::span(kOffsets).first(3);
    case Command::DotLine:
        return kOffsets;
    default:
        return {};
    }
}

} // namespace

CReadChecks::CReadChecks(CReadProblems& problems, const CEditorLines& editorLines)
    : m_problems(problems), m_editorLines(editorLines)
{
}

int CReadChecks::EditorLine(int readerLine) const
{
    return readerLine == 0 ? 0 : m_editorLines.EditorLine(readerLine);
}

void CReadChecks::Add(const ReadPlace& place, int column, ProblemKind kind, std::string_view word, std::string value,
                      long long count, int otherLine)
{
    m_problems.Add({.line = EditorLine(place.readerLine),
                    .column = column,
                    .kind = kind,
                    .word = Shown(word),
                    .value = std::move(value),
                    .count = count,
                    .otherLine = otherLine});
}

namespace {

// The column of a word that points into the place's text, from 1.
// A word the line does not supply has no column.
int ColumnOf(const ReadPlace& place, std::string_view word)
{
    if (word.data() == nullptr)
        return 0;
    return place.startColumn + static_cast<int>(word.data() - place.text.data()) + 1;
}

} // namespace

void CReadChecks::CheckCommandLine(const ReadPlace& place, Command command, const CTokenTable& tokens, int blockLine)
{
    const std::string_view word = tokens[0];
    switch (command) {
    case Command::None:
        CheckMisspelling(place, word);
        return;
    case Command::MaxNorth:
    case Command::MinNorth:
    case Command::MaxEast:
    case Command::MinEast:
    case Command::RefPoint:
        break;
    default:
        if (blockLine == 0) {
            Add(place, ColumnOf(place, word), ProblemKind::BeforeRefPoint, word);
            return;
        }
    }
    if (command == Command::Polygon && tokens.count > 1)
        Add(place, ColumnOf(place, tokens[1]), ProblemKind::IndexOnCommandLine, word);
    for (const Operand& operand : OperandsRead(command)) {
        if (!CheckOperand(place, tokens, word, operand.position, operand.kind))
            return;
    }
}

bool CReadChecks::CheckOperand(const ReadPlace& place, const CTokenTable& tokens, std::string_view commandWord,
                               int position, OperandKind kind)
{
    const std::string_view word = tokens[position];
    if (position >= tokens.count) {
        if (kind == OperandKind::Scale)
            Add(place, 0, ProblemKind::BadScale, {}, "0");
        else
            Add(place, 0, ProblemKind::MissingOperand, commandWord, {}, position);
        return false;
    }
    std::optional<OperandProblem> problem;
    switch (kind) {
    case OperandKind::Integer:
        problem = IntegerProblem(word);
        break;
    case OperandKind::Real:
    case OperandKind::Scale:
        problem = RealProblem(word);
        break;
    case OperandKind::Latitude:
    case OperandKind::Longitude:
        problem = AngleProblem(word, kind == OperandKind::Latitude);
        break;
    }
    if (problem)
        Add(place, ColumnOf(place, word), problem->kind, word, std::move(problem->value));
    else if (kind == OperandKind::Scale && !(ReadReal(word) > 0))
        Add(place, ColumnOf(place, word), ProblemKind::BadScale, word, RealText(ReadReal(word)));
    return true;
}

void CReadChecks::CheckMisspelling(const ReadPlace& place, std::string_view word)
{
    const std::string_view meant = CommandMeant(word);
    if (!meant.empty())
        Add(place, ColumnOf(place, word), ProblemKind::MisspeltCommand, word, std::string(meant));
}

void CReadChecks::NulByte(const ReadPlace& place)
{
    const void* nul = std::memchr(place.text.data(), '\0', place.text.size());
    const int column = nul ? ColumnOf(place, std::string_view(static_cast<const char*>(nul), 0)) : 0;
    Add(place, column, ProblemKind::NulByte, {});
}

void CReadChecks::BeginPoints(const ReadPlace& place, std::string_view commandWord)
{
    m_pointsLine = place.readerLine;
    m_pointsWord = commandWord;
    m_commandInPointsTold = false;
    m_refPointsInPoints = 0;
}

void CReadChecks::CheckPointLine(const ReadPlace& place, const CTokenTable& tokens)
{
    const std::string_view first = tokens[0];
    const Command command = CommandOf(first);
    if (command != Command::None) {
        if (command == Command::RefPoint)
            ++m_refPointsInPoints;
        if (!std::exchange(m_commandInPointsTold, true))
            Add(place, ColumnOf(place, first), ProblemKind::CommandInPoints, first, {}, 0, EditorLine(m_pointsLine));
        return;
    }
    if (first.starts_with('/')) {
        Add(place, ColumnOf(place, first), ProblemKind::SlashNotAlone, first);
        return;
    }
    // A line of words, such as a comment, is one problem.
    if (const auto problem = RealProblem(first); problem && problem->kind == ProblemKind::NotANumber) {
        Add(place, ColumnOf(place, first), problem->kind, first, problem->value);
        return;
    }
    for (int position = 0; position < 3; ++position) {
        if (!CheckOperand(place, tokens, m_pointsWord, position, OperandKind::Real))
            return;
    }
}

void CReadChecks::EndPoints(bool closed)
{
    if (closed)
        return;
    ReadPlace commandLine;
    commandLine.readerLine = m_pointsLine;
    Add(commandLine, 0, ProblemKind::UnclosedPoints, m_pointsWord, {}, m_refPointsInPoints);
}

void CReadChecks::CheckIndexWord(const ReadPlace& place, std::string_view word)
{
    if (auto problem = IntegerProblem(word))
        Add(place, ColumnOf(place, word), problem->kind, word, std::move(problem->value));
}

void CReadChecks::EndIndex(const ReadPlace& place, std::string_view word, int polygonLine, int blockLine)
{
    if (word.empty()) {
        ReadPlace commandLine;
        commandLine.readerLine = polygonLine;
        Add(commandLine, 0, ProblemKind::UnclosedIndex, {});
        return;
    }
    if (word == "/")
        return;
    if (CommandOf(word) == Command::RefPoint && blockLine != 0)
        Add(place, ColumnOf(place, word), ProblemKind::RefPointInIndex, word, {}, 0, EditorLine(blockLine));
    else
        Add(place, ColumnOf(place, word), ProblemKind::UnendedIndex, word, {}, 0, EditorLine(polygonLine));
}

void CReadChecks::UnknownPoint(const ReadPlace& place, std::string_view word)
{
    // A point number the line does not supply is told as a missing operand.
    if (word.empty())
        return;
    Add(place, ColumnOf(place, word), ProblemKind::UnknownPoint, word, {}, ReadInteger(word));
}

void CReadChecks::LongLine(const ReadPlace& place, int takenCharacters)
{
    Add(place, place.startColumn + 1, ProblemKind::LongLine, {}, {}, takenCharacters);
}

void CReadChecks::TextAfterEnd(const ReadPlace& place, bool continuesLine, long long bytesAfter)
{
    ReadPlace markPlace = place;
    int column = 1;
    if (continuesLine)
        column = place.startColumn + 1;
    else
        ++markPlace.readerLine;
    Add(markPlace, column, ProblemKind::TextAfterEnd, {}, {}, bytesAfter);
}

namespace {

// Comparisons of latitudes and longitudes are this much lenient, a few
// millimetres, so that a drawing on the edge of the extent is not outside.
constexpr double kExtentSlack = 1e-9;

bool DrawsALine(const CSceneryObject& object)
{
    for (int i = 0; i < object.GetVertexCount(); ++i) {
        if (object.GetPath()[static_cast<std::size_t>(i)].penDown != 0)
            return true;
    }
    return false;
}

// The extent line beyond which the object's reference point and its whole
// drawing lie, or empty. A drawing that reaches over an edge from a block
// inside, as a coast or a road near the edge of a map does, is none: one
// placed outside whole comes of a wrong angle on its RefPoint line.
std::string_view ExtentCrossed(const CSceneryContents& contents, const CSceneryObject& object)
{
    const GeoBounds& bounds = object.GetBounds();
    const double south = std::min(bounds.south, object.GetRefLat());
    const double north = std::max(bounds.north, object.GetRefLat());
    const double west = std::min(bounds.west, object.GetRefLon());
    const double east = std::max(bounds.east, object.GetRefLon());
    if (contents.GetMaxNorth() && south > *contents.GetMaxNorth() + kExtentSlack)
        return "MaxNorth";
    if (contents.GetMinNorth() && north < *contents.GetMinNorth() - kExtentSlack)
        return "MinNorth";
    if (contents.GetMaxEast() && west > *contents.GetMaxEast() + kExtentSlack)
        return "MaxEast";
    if (contents.GetMinEast() && east < *contents.GetMinEast() - kExtentSlack)
        return "MinEast";
    return {};
}

} // namespace

void CheckDrawings(const CSceneryContents& contents, CReadProblems& problems)
{
    for (const auto& object : contents.GetObjects()) {
        CReadProblem problem;
        problem.line = contents.GetEditorLines().EditorLine(object->GetLineNumber());
        if (!DrawsALine(*object)) {
            problem.kind = ProblemKind::EmptyBlock;
            problems.Add(problem);
            continue;
        }
        if (object->GetPath()[0].penDown != 0) {
            problem.kind = ProblemKind::DrawsFromBefore;
            problems.Add(problem);
        }
        if (const std::string_view crossed = ExtentCrossed(contents, *object); !crossed.empty()) {
            problem.kind = ProblemKind::OutsideExtent;
            problem.word = crossed;
            problems.Add(problem);
        }
    }
}
