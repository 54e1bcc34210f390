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

// A long word is cut before a character, never inside one, so that no half
// of a character shows as stray bytes.
std::string Shown(std::string_view word)
{
    if (word.size() <= kWordShown)
        return std::string(word);
    std::size_t cut = kWordShown;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xc0) == 0x80)
        --cut;
    return std::string(word.substr(0, cut)) + "...";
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
    const auto read = [&] { return CarriedDms(DmsToRadians(word), latitude); };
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

} // namespace

CReadChecks::CReadChecks(CReadProblems& problems, const CEditorLines& editorLines)
    : m_problems(problems), m_editorLines(editorLines)
{
}

int CReadChecks::EditorLine(int readerLine) const
{
    return readerLine == 0 ? 0 : m_editorLines.EditorLine(readerLine);
}

void CReadChecks::Add(const ReadPlace& place, std::size_t offset, CReadProblem problem)
{
    problem.line = EditorLine(place.readerLine);
    if (offset != kNoColumn) {
        const TextColumns before = place.start.After(place.text.substr(0, offset));
        problem.column = before.ColumnIn(ColumnUnit::Byte);
        problem.displayColumn = before.ColumnIn(ColumnUnit::Display);
        problem.characterColumn = before.ColumnIn(ColumnUnit::Character);
    }
    m_problems.Add(std::move(problem));
}

namespace {

// A full-width space, which an input method types for a space.
constexpr std::string_view kWideSpace = "\u3000";

// Where a word that points into the place's text begins in it; no column for
// a word the line does not supply.
std::size_t At(const ReadPlace& place, std::string_view word)
{
    return word.data() ? static_cast<std::size_t>(word.data() - place.text.data()) : CReadChecks::kNoColumn;
}

// Whether a piece of the word between full-width spaces is a command word,
// or close to one: on a line that is no command, only that tells that a space
// was meant there.
bool HoldsCommandWord(std::string_view word)
{
    while (!word.empty()) {
        const std::size_t space = word.find(kWideSpace);
        const std::string_view piece = word.substr(0, space);
        if (CommandOf(piece) != Command::None || !CommandMeant(piece).empty())
            return true;
        if (space == std::string_view::npos)
            break;
        word.remove_prefix(space + kWideSpace.size());
    }
    return false;
}

} // namespace

void CReadChecks::CheckCommandLine(const ReadPlace& place, Command command, const CTokenTable& tokens, int blockLine)
{
    const std::string_view word = tokens[0];
    switch (command) {
    case Command::None:
        if (!CheckWideSpace(place, word, true))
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
            Add(place, At(place, word), {.kind = ProblemKind::BeforeRefPoint, .word = Shown(word)});
            return;
        }
    }
    if (command == Command::Polygon && tokens.count > 1)
        Add(place, At(place, tokens[1]), {.kind = ProblemKind::IndexOnCommandLine, .word = Shown(word)});
    for (const Operand& operand : OperandsRead(command)) {
        if (!CheckOperand(place, tokens, operand, [&](int wordNumber) {
                return CReadProblem{
                    .kind = ProblemKind::MissingOperand, .word = Shown(word), .count = wordNumber, .command = command};
            }))
            return;
    }
}

bool CReadChecks::CheckWideSpace(const ReadPlace& place, std::string_view word, bool commandWord)
{
    const std::size_t space = word.find(kWideSpace);
    if (space == std::string_view::npos)
        return false;
    if (commandWord && !HoldsCommandWord(word))
        return false;
    Add(place, At(place, word) + space, {.kind = ProblemKind::WideSpace, .word = Shown(word)});
    return true;
}

bool CReadChecks::CheckOperand(const ReadPlace& place, const CTokenTable& tokens, const Operand& operand,
                               const MissingProblem& missing)
{
    const std::string_view word = tokens[operand.position];
    if (operand.position >= tokens.count) {
        if (operand.kind != OperandKind::Scale)
            Add(place, kNoColumn, missing(operand.position + 1));
        else if (const std::string_view last = tokens[operand.position - 1];
                 tokens.count == operand.position && !RealProblem(last) && ReadReal(last) > 0)
            Add(place, At(place, last), {.kind = ProblemKind::ScaleInUnreadWord, .word = Shown(last)});
        else
            Add(place, kNoColumn, {.kind = ProblemKind::BadScale, .value = "0"});
        return false;
    }
    if (CheckWideSpace(place, word, false))
        return true;
    std::optional<OperandProblem> problem;
    switch (operand.kind) {
    case OperandKind::Integer:
        problem = IntegerProblem(word);
        break;
    case OperandKind::Real:
    case OperandKind::Scale:
        problem = RealProblem(word);
        break;
    case OperandKind::Latitude:
    case OperandKind::Longitude:
        problem = AngleProblem(word, operand.kind == OperandKind::Latitude);
        break;
    }
    if (problem)
        Add(place, At(place, word), {.kind = problem->kind, .word = Shown(word), .value = std::move(problem->value)});
    else if (operand.kind == OperandKind::Scale && !(ReadReal(word) > 0))
        Add(place, At(place, word),
            {.kind = ProblemKind::BadScale, .word = Shown(word), .value = RealText(ReadReal(word))});
    return true;
}

void CReadChecks::CheckMisspelling(const ReadPlace& place, std::string_view word)
{
    const std::string_view meant = CommandMeant(word);
    if (!meant.empty())
        Add(place, At(place, word),
            {.kind = ProblemKind::MisspeltCommand, .word = Shown(word), .value = std::string(meant)});
}

void CReadChecks::NulByte(const ReadPlace& place)
{
    Add(place, place.text.find('\0'), {.kind = ProblemKind::NulByte});
}

void CReadChecks::BeginPoints(const ReadPlace& place)
{
    m_pointsLine = place.readerLine;
    m_commandInPointsTold = false;
    m_refPointsInPoints = 0;
}

void CReadChecks::CheckPointLine(const ReadPlace& place, const CTokenTable& tokens)
{
    const std::string_view first = tokens[0];
    const Command command = CommandOf(first);
    const int pointsLine = EditorLine(m_pointsLine);
    if (command == Command::RefPoint) {
        // Each lost block is told, and the lines of a block lost are not.
        ++m_refPointsInPoints;
        m_commandInPointsTold = true;
        Add(place, At(place, first),
            {.kind = ProblemKind::RefPointInPoints, .word = Shown(first), .otherLine = pointsLine});
        return;
    }
    if (command != Command::None) {
        if (!std::exchange(m_commandInPointsTold, true))
            Add(place, At(place, first),
                {.kind = ProblemKind::CommandInPoints, .word = Shown(first), .otherLine = pointsLine});
        return;
    }
    if (first.starts_with('/')) {
        Add(place, At(place, first), {.kind = ProblemKind::SlashNotAlone, .word = Shown(first)});
        return;
    }
    // A line of words, such as a comment, is one problem.
    if (const auto problem = RealProblem(first);
        problem && problem->kind == ProblemKind::NotANumber && first.find(kWideSpace) == std::string_view::npos) {
        Add(place, At(place, first), {.kind = problem->kind, .word = Shown(first), .value = problem->value});
        return;
    }
    static constexpr Operand kPointLine[] = {{0, OperandKind::Real, OperandName::East},
                                             {1, OperandKind::Real, OperandName::Up},
                                             {2, OperandKind::Real, OperandName::North}};
    for (const Operand& operand : kPointLine) {
        if (!CheckOperand(place, tokens, operand, [&](int wordNumber) {
                return CReadProblem{.kind = ProblemKind::ShortPointLine, .count = wordNumber, .otherLine = pointsLine};
            }))
            return;
    }
}

void CReadChecks::EndPoints(bool closed)
{
    if (closed)
        return;
    ReadPlace commandLine;
    commandLine.readerLine = m_pointsLine;
    Add(commandLine, kNoColumn, {.kind = ProblemKind::UnclosedPoints, .count = m_refPointsInPoints});
}

void CReadChecks::CheckIndexWord(const ReadPlace& place, std::string_view word, int polygonLine)
{
    if (CommandOf(word) != Command::None) {
        Add(place, At(place, word),
            {.kind = ProblemKind::CommandInIndex,
             .word = Shown(word),
             .value = std::to_string(ReadInteger(word)),
             .otherLine = EditorLine(polygonLine)});
        return;
    }
    if (CheckWideSpace(place, word, false))
        return;
    if (auto problem = IntegerProblem(word))
        Add(place, At(place, word), {.kind = problem->kind, .word = Shown(word), .value = std::move(problem->value)});
}

void CReadChecks::EndIndex(const ReadPlace& place, std::string_view word, int polygonLine, int blockLine)
{
    if (word.empty()) {
        ReadPlace commandLine;
        commandLine.readerLine = polygonLine;
        Add(commandLine, kNoColumn, {.kind = ProblemKind::UnclosedIndex});
        return;
    }
    if (word == "/")
        return;
    if (CommandOf(word) == Command::RefPoint && blockLine != 0)
        Add(place, At(place, word),
            {.kind = ProblemKind::RefPointInIndex, .word = Shown(word), .otherLine = EditorLine(blockLine)});
    else
        Add(place, At(place, word),
            {.kind = ProblemKind::UnendedIndex, .word = Shown(word), .otherLine = EditorLine(polygonLine)});
}

void CReadChecks::UnknownPoint(const ReadPlace& place, std::string_view word)
{
    // A point number the line does not supply is told as a missing operand.
    if (word.empty())
        return;
    Add(place, At(place, word), {.kind = ProblemKind::UnknownPoint, .word = Shown(word), .count = ReadInteger(word)});
}

void CReadChecks::LongLine(const ReadPlace& place, int takenCharacters)
{
    Add(place, 0, {.kind = ProblemKind::LongLine, .count = takenCharacters});
}

void CReadChecks::TextAfterEnd(const ReadPlace& place, bool continuesLine, long long bytesAfter)
{
    // The mark ends the piece read last, or begins the line after it.
    ReadPlace markPlace = place;
    if (!continuesLine) {
        ++markPlace.readerLine;
        markPlace.start = {};
    }
    Add(markPlace, markPlace.text.size(), {.kind = ProblemKind::TextAfterEnd, .count = bytesAfter});
}

namespace {

// Comparisons of latitudes and longitudes are this much lenient, a few
// millimetres, so that a drawing on the edge of the extent is not outside.
constexpr double kExtentSlack = 1e-9;

bool DrawsALine(const CSceneryObject& object)
{
    for (int i = 0; i < object.m_vertexCount; ++i) {
        if (object.m_path[static_cast<std::size_t>(i)].penDown != 0)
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
    const double south = std::min(bounds.south, object.m_refLat);
    const double north = std::max(bounds.north, object.m_refLat);
    const double west = std::min(bounds.west, object.m_refLon);
    const double east = std::max(bounds.east, object.m_refLon);
    if (contents.m_maxNorth && south > *contents.m_maxNorth + kExtentSlack)
        return "MaxNorth";
    if (contents.m_minNorth && north < *contents.m_minNorth - kExtentSlack)
        return "MinNorth";
    if (contents.m_maxEast && west > *contents.m_maxEast + kExtentSlack)
        return "MaxEast";
    if (contents.m_minEast && east < *contents.m_minEast - kExtentSlack)
        return "MinEast";
    return {};
}

} // namespace

void CheckDrawings(const CSceneryContents& contents, CReadProblems& problems)
{
    for (const auto& object : contents.m_objects) {
        CReadProblem problem;
        problem.line = contents.m_editorLines.EditorLine(object->GetLineNumber());
        if (!DrawsALine(*object)) {
            problem.kind = ProblemKind::EmptyBlock;
            problems.Add(problem);
            continue;
        }
        if (object->m_path[0].penDown != 0) {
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
