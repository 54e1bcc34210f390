/*
 * Turns the places that the reader takes loosely into problems with a line and columns. Each check
 * picks a kind, and usually a shortened word, and hands them to Add, which translates the reader's
 * line and the offset into the editor's. Words must be views into the place's text, because their
 * column comes from pointer distance. Point blocks alone carry state between calls: BeginPoints
 * sets it, CheckPointLine uses and updates it, and EndPoints reports from it.
 */
#include "model/reading/ReadChecks.h"

#include <optional>
#include <utility>

#include "model/format/NumberText.h"
#include "model/reading/CommandSpelling.h"
#include "model/reading/OperandProblems.h"
#include "model/reading/Tokenizer.h"
#include "model/scenery/EditorLines.h"

namespace {

// A word from the file goes into a problem at most this long, so that the kept
// problems of a hostile file stay small.
constexpr std::size_t kWordShown = 60;

// A long word is cut before a character, never inside one, so that no half
// of a character shows as stray bytes.
std::string Shown(std::string_view word)
{
    if (word.size() <= kWordShown)
        return std::string(word);
    // The byte at the cut is the first one dropped. While it is a UTF-8 continuation byte, the cut
    // moves back to the start of its character: one that fills bytes 58 to 60 is left out whole,
    // with the cut at 58.
    std::size_t cut = kWordShown;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xc0) == 0x80)
        --cut;
    return std::string(word.substr(0, cut)) + "...";
}

} // namespace

// Both references are kept, so the problems and the line table must outlive this object.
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
        // Counting goes on from what precedes the text, so a later piece of a long line still gets
        // columns of the whole line. After a single tab at the start of a line, the byte and
        // character columns are 2 and the display column is 9. Without an offset the problem keeps
        // the columns it came with.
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
    // Each round takes the piece before the next full-width space, or the whole rest when there is
    // none. A space at the very end leaves an empty rest, which ends the loop.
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
        // One problem for the word is enough: its spelling is looked at only when no full-width
        // space was told.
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
        // The extent lines and RefPoint itself need no block. Any other command before the first
        // RefPoint gets this one problem, and its operands are not looked at.
        if (blockLine == 0) {
            Add(place, At(place, word), {.kind = ProblemKind::BeforeRefPoint, .word = Shown(word)});
            return;
        }
    }
    if (command == Command::Polygon && tokens.count > 1)
        Add(place, At(place, tokens[1]), {.kind = ProblemKind::IndexOnCommandLine, .word = Shown(word)});
    // The first missing operand ends the loop, since those after it are missing too and would only
    // repeat the problem.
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
    // Without this test, ordinary text with a full-width space in it, on a line that is no
    // command, would be reported.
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
        // A missing scale has problems of its own. If the line ends just one word short and its
        // last word is a clean positive number, that word is pointed at as a scale put in the
        // wrong place; otherwise the scale is told as bad, with the value 0 and no column.
        if (operand.kind != OperandKind::Scale)
            Add(place, kNoColumn, missing(operand.position + 1));
        else if (const std::string_view last = tokens[operand.position - 1];
                 tokens.count == operand.position && !RealProblem(last) && ReadReal(last) > 0)
            Add(place, At(place, last), {.kind = ProblemKind::ScaleInUnreadWord, .word = Shown(last)});
        else
            Add(place, kNoColumn, {.kind = ProblemKind::BadScale, .value = "0"});
        return false;
    }
    // The word is there, though badly separated, so the result is true and the caller goes on to
    // the next operand. Its number is not judged as well, which would tell the same word twice.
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
    // A text without a NUL byte gives npos, which is kNoColumn, so the problem would then have a
    // line only.
    Add(place, place.text.find('\0'), {.kind = ProblemKind::NulByte});
}

void CReadChecks::BeginPoints(const ReadPlace& place)
{
    // The reader's line is kept, and translated only when a problem needs it. The flag and the
    // count start afresh, so that one block's commands do not silence the next block's.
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
        // Marking a command as told keeps the other commands of the lost block quiet, while a
        // further RefPoint is still told and counted.
        m_commandInPointsTold = true;
        Add(place, At(place, first),
            {.kind = ProblemKind::RefPointInPoints, .word = Shown(first), .otherLine = pointsLine});
        return;
    }
    if (command != Command::None) {
        // The exchange sets the flag and gives its old value, so only the first command in the
        // block is reported.
        if (!std::exchange(m_commandInPointsTold, true))
            Add(place, At(place, first),
                {.kind = ProblemKind::CommandInPoints, .word = Shown(first), .otherLine = pointsLine});
        return;
    }
    // This comes before the number check, which would call the word not a number.
    if (first.starts_with('/')) {
        Add(place, At(place, first), {.kind = ProblemKind::SlashNotAlone, .word = Shown(first)});
        return;
    }
    // A line of words, such as a comment, is one problem.
    if (const auto problem = RealProblem(first);
        problem && problem->kind == ProblemKind::NotANumber && first.find(kWideSpace) == std::string_view::npos) {
        // A first word with a full-width space does not end here but goes on to the operand check,
        // which tells the space instead.
        Add(place, At(place, first), {.kind = problem->kind, .word = Shown(first), .value = problem->value});
        return;
    }
    static constexpr Operand kPointLine[] = {{0, OperandKind::Real, OperandName::East},
                                             {1, OperandKind::Real, OperandName::Up},
                                             {2, OperandKind::Real, OperandName::North}};
    // Each word present can have its own problem, but a short line gets only one for what is
    // missing: "1.5 2" passes two rounds and is then told that word 3 is missing.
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
    // The end of the file has no useful place, so the problem goes to the line that opened the
    // block, with the number of RefPoint lines it swallowed.
    ReadPlace commandLine;
    commandLine.readerLine = m_pointsLine;
    Add(commandLine, kNoColumn, {.kind = ProblemKind::UnclosedPoints, .count = m_refPointsInPoints});
}

void CReadChecks::CheckIndexWord(const ReadPlace& place, std::string_view word, int polygonLine)
{
    // This must precede the number check: "3DPoly" begins with a digit and would otherwise pass
    // for the number 3 with a tail. The 3 that it reads as is given as the value.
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
    // An empty word has no position in a text, so the problem goes to the 3DPoly line without a
    // column.
    if (word.empty()) {
        ReadPlace commandLine;
        commandLine.readerLine = polygonLine;
        Add(commandLine, kNoColumn, {.kind = ProblemKind::UnclosedIndex});
        return;
    }
    if (word == "/")
        return;
    // A RefPoint refers back to the line of the block it interrupts. Before any block there is no
    // such line, so it is told like any other word, with the polygon's line.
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
    // The count carries the point number as the reader takes it, so "7x" is reported as point 7.
    Add(place, At(place, word), {.kind = ProblemKind::UnknownPoint, .word = Shown(word), .count = ReadInteger(word)});
}

void CReadChecks::LongLine(const ReadPlace& place, int takenCharacters)
{
    // Offset 0 is where the untaken rest begins. The place's start already counts the taken part,
    // so with 200 characters before it the character column is 201.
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
