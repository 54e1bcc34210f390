/*
 * Keeps the English wording of read problems in two constant tables, a message pattern for each
 * problem kind and a word for each operand, and builds finished messages from them.
 * EnglishProblemMessage finds the pattern by the problem's kind and hands it, with the operand
 * words, to FillProblemPattern, which puts the problem's arguments in. The other functions give
 * out the tables themselves or one pattern. The tables are fixed at compile time, so the functions
 * share no changing state and can be called in any order.
 */
#include "model/scenery/EnglishProblemTexts.h"

namespace {

// %1 the word, %2 the value read, %3 the count, %4 the other line, %5 the
// command's form (ReadProblems.h).
constexpr ProblemKindTexts kPatterns = {{
    {ProblemKind::UnclosedPoints,
     "this point block has no '/' line: every line to the end of the file is read as a point, "
     "%3 RefPoint lines among them"},
    {ProblemKind::CommandInPoints,
     "'%1' is read as a point of the block opened on line %4: its '/' line is missing before this line"},
    {ProblemKind::RefPointInPoints,
     "this RefPoint line is read as a point of the block opened on line %4, whose '/' line is missing "
     "before it: the block of this line is lost"},
    {ProblemKind::SlashNotAlone,
     "'%1' is read as a point and does not end the point block: '/' must be a word of its own"},
    {ProblemKind::UnclosedIndex, "this index list has no '/': it runs to the end of the file"},
    {ProblemKind::UnendedIndex, "the index list of line %4 ends at '%1', not at '/': this line is not carried out"},
    {ProblemKind::RefPointInIndex,
     "the index list above ends at '%1', not at '/': this RefPoint line is not carried out, and the "
     "lines after it act on the block of line %4"},
    {ProblemKind::IndexOnCommandLine, "numbers on the %1 line are not read: the index list begins on the next line"},
    {ProblemKind::CommandInIndex,
     "'%1' is read as the index %2 of the list opened on line %4: its '/' is missing before this line, so "
     "the two outlines run together"},
    {ProblemKind::MisspeltCommand, "'%1' is no command word, so the line is ignored: did you mean '%2'?"},
    {ProblemKind::NotANumber, "'%1' is not a number and reads as %2"},
    {ProblemKind::FractionDropped, "'%1' is read as the whole number %2: the fraction or exponent is dropped"},
    {ProblemKind::NumberTail, "'%1' reads as %2: the text after the number is ignored"},
    {ProblemKind::OutOfRange, "'%1' is beyond the numbers the reader holds and reads as %2"},
    {ProblemKind::MissingOperand, "%1 has no word %3, which reads as 0: the words are read as '%5'"},
    {ProblemKind::ShortPointLine,
     "this point line of the block opened on line %4 has no word %3, which reads as 0: a point line is "
     "'east up north'"},
    {ProblemKind::WideSpace,
     "'%1' holds a full-width space (U+3000), which does not part words: type an ordinary space there"},
    {ProblemKind::BadAngle,
     "'%1' is not an angle of the form N35d40m12.3s (E139d45m0s for a longitude): it reads as %2"},
    {ProblemKind::AngleOutOfRange,
     "'%1' has minutes or seconds of 60 or more, or a latitude beyond 90 degrees: it reads as %2"},
    {ProblemKind::BadScale,
     "the block's scale (word 5) reads as %2: a scale of 0 puts the whole block on its reference point, "
     "a negative one turns it through 180 degrees"},
    {ProblemKind::ScaleInUnreadWord,
     "RefPoint has no word 5, its scale, which reads as 0: '%1' stands in word 4, which is not read; write "
     "a 0 before it ('RefPoint latitude longitude 0 scale')"},
    {ProblemKind::BeforeRefPoint, "%1 before the first RefPoint line has no block to act on and is ignored"},
    {ProblemKind::UnknownPoint, "point %3 is not in the block's point table: nothing is drawn to it"},
    {ProblemKind::LongLine, "the line is longer than %3 characters and is read as more than one line"},
    {ProblemKind::TextAfterEnd, "a Ctrl-Z (0x1A) ends the file here: the %3 bytes after it are not read"},
    {ProblemKind::NulByte, "a NUL byte ends the words of this line: the rest of it is not read"},
    {ProblemKind::EmptyBlock, "this block draws nothing"},
    {ProblemKind::OutsideExtent,
     "this block lies wholly outside the extent, reference point and drawing, beyond the edge that %1 "
     "declares"},
    {ProblemKind::DrawsFromBefore,
     "the block's first command draws a line from where the drawing before it ended: begin it with "
     "MoveTo"},
}};
// TextOf indexes by the kind's number and never compares keys, so a misplaced row would give
// another kind's message with no error at run time. A row left out in the middle moves the later
// ones down by one; a row left out at the end leaves a zeroed entry whose key is 0, not 28. Both
// fail here.
static_assert(InKeyOrder(kPatterns), "a message for each kind, in the order of ProblemKind");

// CommandForm joins these words with spaces to make %5, so a name of two words takes a hyphen, as
// in first-point; with a space it would look like two operands.
constexpr OperandNames kOperandTexts = {{
    {OperandName::Latitude, "latitude"},
    {OperandName::Longitude, "longitude"},
    {OperandName::Scale, "scale"},
    {OperandName::Rotation, "rotation"},
    {OperandName::Width, "width"},
    {OperandName::Depth, "depth"},
    {OperandName::FirstPoint, "first-point"},
    {OperandName::Point, "point"},
    {OperandName::East, "east"},
    {OperandName::Up, "up"},
    {OperandName::North, "north"},
}};
// CommandForm finds a name by the operand's number alone: with the rows of Width and Depth
// swapped, every form would show the two the wrong way round.
static_assert(InKeyOrder(kOperandTexts), "a name for each operand, in the order of OperandName");

} // namespace

// The view points into a string literal, so it stays valid for the whole run. The kind must be one
// of the enumerators, since the lookup does not check its range.
std::string_view EnglishProblemPattern(ProblemKind kind)
{
    return TextOf(kPatterns, kind);
}

// A reference to the one constant table, not a copy; the entry at index i is for the kind whose
// number is i.
const ProblemKindTexts& EnglishProblemPatterns()
{
    return kPatterns;
}

const OperandNames& EnglishOperandNames()
{
    return kOperandTexts;
}

// An UnknownPoint problem with a count of 12, for example, gives "point 12 is not in the block's
// point table: nothing is drawn to it".
std::string EnglishProblemMessage(const CReadProblem& problem)
{
    // The operand words go along for every kind, though only the MissingOperand pattern has a %5
    // to use them.
    return FillProblemPattern(EnglishProblemPattern(problem.kind), problem, kOperandTexts);
}
