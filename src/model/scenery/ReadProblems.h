#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/format/CommandOperands.h"
#include "model/format/TextColumns.h"
#include "model/scenery/KeyedTexts.h"

// What a read of a scenery file took loosely or dropped where the author most
// likely meant something else. The reader reads these places as it always
// does; the problems only say where they are.
enum class ProblemKind : unsigned char {
    UnclosedPoints, // a point block runs to the end of the file: %3 RefPoint lines in it
    CommandInPoints, // a command word read as a point: %1 the word, %4 the Points line
    RefPointInPoints, // a RefPoint line read as a point, its block lost: %1 the word, %4 the Points line
    SlashNotAlone, // a point line beginning with / that does not end the block: %1 the word
    UnclosedIndex, // an index list runs to the end of the file
    UnendedIndex, // an index list ended by a word other than /: %1 the word, %4 the 3DPoly line
    RefPointInIndex, // the same, by a RefPoint line: %1 the word, %4 the block that goes on
    IndexOnCommandLine, // numbers on the 3DPoly line, which are not read: %1 the command word
    CommandInIndex, // a command word read as an index: %1 the word, %2 the index read, %4 the 3DPoly line
    MisspeltCommand, // %1 the word, %2 the command word it is close to
    NotANumber, // %1 the word, which reads as 0
    FractionDropped, // a whole-number operand with a fraction or exponent: %1 the word, %2 the value read
    NumberTail, // text after the number: %1 the word, %2 the value read
    OutOfRange, // a number beyond what the reader holds: %1 the word, %2 the value read
    MissingOperand, // %1 the command word, %3 the word the line does not supply, %5 the command's form
    ShortPointLine, // a point line without its number %3: %4 the Points line
    WideSpace, // a full-width space (U+3000) inside a word: %1 the word
    BadAngle, // not of the form N35d40m12.3s: %1 the word, %2 the angle read
    AngleOutOfRange, // minutes or seconds of 60 or more, latitude beyond 90: %1, %2 as above
    BadScale, // a RefPoint scale missing, zero or negative: %1 the word, %2 the scale read
    ScaleInUnreadWord, // a RefPoint line whose scale stands in the unread word 4: %1 that word
    BeforeRefPoint, // a drawing command before the first RefPoint line: %1 the command word
    UnknownPoint, // a point number the point table does not hold: %3 the number
    LongLine, // a line longer than the reader takes: %3 the characters it takes
    TextAfterEnd, // text after a Ctrl-Z, which ends the file: %3 the bytes not read
    NulByte, // a NUL byte, which ends the line's words
    EmptyBlock, // a RefPoint block that draws nothing
    OutsideExtent, // a block wholly beyond an edge of the declared extent: %1 its extent line
    DrawsFromBefore, // a block whose first command draws, from where the drawing before it ended
};
// The number of kinds: one more than the last of them.
inline constexpr std::size_t kProblemKinds = static_cast<std::size_t>(ProblemKind::DrawsFromBefore) + 1;

// A text for each kind, such as its name or its message in one language.
using ProblemKindTexts = KeyedTexts<ProblemKind, kProblemKinds>;

// The short stable word that names the kind, such as "unclosed-points".
std::string_view KindName(ProblemKind kind);
// The table of those words.
const ProblemKindTexts& KindNames();
// Every kind, in the order above.
std::vector<ProblemKind> AllProblemKinds();

// One problem, at a line as an editor counts the file's lines.
struct CReadProblem {
    int line = 0;
    int column = 0; // the byte's, from 1; 0 where no column fits
    // The same column as a display column and as a count of characters.
    int displayColumn = 0;
    int characterColumn = 0;
    ProblemKind kind = ProblemKind::NulByte;
    // The arguments of the kind's message (%1 to %5 above).
    std::string word = {};
    std::string value = {};
    long long count = 0;
    int otherLine = 0;
    Command command = Command::None;

    // The column in the unit; 0 where no column fits.
    int ColumnIn(ColumnUnit unit) const;
    bool operator==(const CReadProblem&) const = default;
};

// The names of the operands in one language.
using OperandNames = KeyedTexts<OperandName, kOperandNames>;

// The words of a command line with what the command reads in them, such as
// "Building _ _ _ _ width depth": "_" for a word that is not read.
std::string CommandForm(Command command, std::string_view commandWord, const OperandNames& names);

// A message pattern of a kind with its %1 (word), %2 (value), %3 (count), %4
// (other line) and %5 (the command's form, in the names) filled in; a pattern
// need not use every one.
std::string FillProblemPattern(std::string_view pattern, const CReadProblem& problem, const OperandNames& names);

// The problems of one read in the order they were found, the first kKept of
// them kept and the rest only counted, so that a hostile file cannot make the
// list grow without bound.
class CReadProblems {
public:
    static constexpr std::size_t kKept = 10'000;

    void Add(CReadProblem problem);
    // The problems of a later part of the file, read on its own with its lines
    // numbered from 1, follow the problems found before it in the first
    // editorLines lines.
    void Append(const CReadProblems& later, int editorLines);
    // Puts the kept problems in the order of their lines and columns, problems
    // at one place keeping the order they were found in.
    void SortByLine();

    const std::vector<CReadProblem>& Kept() const { return m_kept; }
    // Every problem found, kept or not.
    std::uint64_t Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    bool operator==(const CReadProblems&) const = default;

private:
    std::vector<CReadProblem> m_kept;
    std::uint64_t m_count = 0;
};
