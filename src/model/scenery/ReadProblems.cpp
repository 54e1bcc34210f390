/*
 * Names the problem kinds, fills message patterns with a problem's arguments, and collects the
 * problems of a read in a list of limited length. The wording comes in from the caller as a
 * pattern and a table of operand names, so the filling is the same for every language. Lists from
 * separately read parts are joined by Append, which renumbers their lines, and SortByLine then
 * orders what was kept. The limit works on the order of finding, so parts must be appended in file
 * order and sorting comes last.
 */
#include "model/scenery/ReadProblems.h"

#include <algorithm>
#include <climits>

#include "framework/core/VisibleText.h"

namespace {

constexpr ProblemKindTexts kKindNames = {{
    {ProblemKind::UnclosedPoints, "unclosed-points"},
    {ProblemKind::CommandInPoints, "command-in-points"},
    {ProblemKind::RefPointInPoints, "refpoint-in-points"},
    {ProblemKind::SlashNotAlone, "slash-not-alone"},
    {ProblemKind::UnclosedIndex, "unclosed-index"},
    {ProblemKind::UnendedIndex, "unended-index"},
    {ProblemKind::RefPointInIndex, "refpoint-in-index"},
    {ProblemKind::IndexOnCommandLine, "index-on-command-line"},
    {ProblemKind::CommandInIndex, "command-in-index"},
    {ProblemKind::MisspeltCommand, "misspelt-command"},
    {ProblemKind::NotANumber, "not-a-number"},
    {ProblemKind::FractionDropped, "fraction-dropped"},
    {ProblemKind::NumberTail, "number-tail"},
    {ProblemKind::OutOfRange, "out-of-range"},
    {ProblemKind::MissingOperand, "missing-operand"},
    {ProblemKind::ShortPointLine, "short-point-line"},
    {ProblemKind::WideSpace, "wide-space"},
    {ProblemKind::BadAngle, "bad-angle"},
    {ProblemKind::AngleOutOfRange, "angle-out-of-range"},
    {ProblemKind::BadScale, "bad-scale"},
    {ProblemKind::ScaleInUnreadWord, "scale-in-unread-word"},
    {ProblemKind::BeforeRefPoint, "before-refpoint"},
    {ProblemKind::UnknownPoint, "unknown-point"},
    {ProblemKind::LongLine, "long-line"},
    {ProblemKind::TextAfterEnd, "text-after-end"},
    {ProblemKind::NulByte, "nul-byte"},
    {ProblemKind::EmptyBlock, "empty-block"},
    {ProblemKind::OutsideExtent, "outside-extent"},
    {ProblemKind::DrawsFromBefore, "draws-from-before"},
}};
// KindName relies on this order for its lookup, and AllProblemKinds for giving every kind once and
// in order.
static_assert(InKeyOrder(kKindNames), "a name for each kind, in the order of ProblemKind");

int Shifted(int line, int by)
{
    return line == 0 ? 0 : static_cast<int>(std::min<long long>(static_cast<long long>(line) + by, INT_MAX));
}

} // namespace

std::string_view KindName(ProblemKind kind)
{
    return TextOf(kKindNames, kind);
}

const ProblemKindTexts& KindNames()
{
    return kKindNames;
}

std::vector<ProblemKind> AllProblemKinds()
{
    std::vector<ProblemKind> kinds;
    for (const auto& entry : kKindNames)
        kinds.push_back(entry.key);
    return kinds;
}

int CReadProblem::ColumnIn(ColumnUnit unit) const
{
    switch (unit) {
    case ColumnUnit::Byte:
        return column;
    case ColumnUnit::Character:
        return characterColumn;
    case ColumnUnit::Display:
        break;
    }
    // Display shares this return with a value that matches no case.
    return displayColumn;
}

std::string CommandForm(Command command, std::string_view commandWord, const OperandNames& names)
{
    std::string form(commandWord);
    // The position of the next word to write, 1 being the first after the command word. Operands
    // at 5 and 6 give four "_" and then the two names. They must come in rising order, since the
    // gap filling only moves forward.
    int position = 1;
    for (const Operand& operand : OperandsRead(command)) {
        for (; position < operand.position; ++position)
            form += " _";
        form += ' ';
        form += TextOf(names, operand.name);
        ++position;
    }
    return form;
}

std::string FillProblemPattern(std::string_view pattern, const CReadProblem& problem, const OperandNames& names)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the end of the pattern sees '\0' here and is copied as it stands, like a '%'
        // before anything but 1 to 5.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] != '%' || next < '1' || next > '5') {
            text += pattern[i];
            continue;
        }
        // Steps over the digit. Only the pattern is scanned, so a "%2" inside the problem's own
        // word is not filled in again.
        ++i;
        if (next == '1')
            text += VisibleText(problem.word);
        else if (next == '2')
            text += VisibleText(problem.value);
        else if (next == '3')
            text += std::to_string(problem.count);
        else if (next == '4')
            text += std::to_string(problem.otherLine);
        else
            text += CommandForm(problem.command, VisibleText(problem.word), names);
    }
    return text;
}

void CReadProblems::Add(CReadProblem problem)
{
    // Counted before the limit is tested, so Count() can be higher than the number of problems
    // kept.
    ++m_count;
    if (m_kept.size() < kKept)
        m_kept.push_back(std::move(problem));
}

// The later list must be another object, because m_kept grows while the loop walks the other's
// list.
void CReadProblems::Append(const CReadProblems& later, int editorLines)
{
    for (const CReadProblem& problem : later.m_kept) {
        if (m_kept.size() == kKept)
            break;
        CReadProblem shifted = problem;
        // Only line numbers depend on where the part begins; the columns carry over unchanged.
        shifted.line = Shifted(problem.line, editorLines);
        shifted.otherLine = Shifted(problem.otherLine, editorLines);
        m_kept.push_back(std::move(shifted));
    }
    // Adds the later part's full count, whatever was kept: with 9,999 kept here and 5 to come, one
    // is copied and the count rises by 5.
    m_count += later.m_count;
}

void CReadProblems::SortByLine()
{
    std::ranges::stable_sort(m_kept, [](const CReadProblem& a, const CReadProblem& b) {
        // Compares the byte column; a column of 0 puts a problem ahead of the others on its line.
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
}
