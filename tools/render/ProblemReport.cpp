#include "ProblemReport.h"

#include <string_view>

#include "JsonWriter.h"
#include "ReadProblems.h"
#include "VisibleQString.h"

namespace {

// %1 the word, %2 the value read, %3 the count, %4 the other line, %5 the
// command's form (ReadProblems.h).
std::string_view PatternOf(ProblemKind kind)
{
    switch (kind) {
    case ProblemKind::UnclosedPoints:
        return "this point block has no '/' line: every line to the end of the file is read as a point, "
               "%3 RefPoint lines among them";
    case ProblemKind::CommandInPoints:
        return "'%1' is read as a point of the block opened on line %4: its '/' line is missing before this line";
    case ProblemKind::RefPointInPoints:
        return "this RefPoint line is read as a point of the block opened on line %4, whose '/' line is missing "
               "before it: the block of this line is lost";
    case ProblemKind::SlashNotAlone:
        return "'%1' is read as a point and does not end the point block: '/' must be a word of its own";
    case ProblemKind::UnclosedIndex:
        return "this index list has no '/': it runs to the end of the file";
    case ProblemKind::UnendedIndex:
        return "the index list of line %4 ends at '%1', not at '/': this line is not carried out";
    case ProblemKind::RefPointInIndex:
        return "the index list above ends at '%1', not at '/': this RefPoint line is not carried out, and the "
               "lines after it act on the block of line %4";
    case ProblemKind::IndexOnCommandLine:
        return "numbers on the %1 line are not read: the index list begins on the next line";
    case ProblemKind::CommandInIndex:
        return "'%1' is read as the index %2 of the list opened on line %4: its '/' is missing before this line, so "
               "the two outlines run together";
    case ProblemKind::MisspeltCommand:
        return "'%1' is no command word, so the line is ignored: did you mean '%2'?";
    case ProblemKind::NotANumber:
        return "'%1' is not a number and reads as %2";
    case ProblemKind::FractionDropped:
        return "'%1' is read as the whole number %2: the fraction or exponent is dropped";
    case ProblemKind::NumberTail:
        return "'%1' reads as %2: the text after the number is ignored";
    case ProblemKind::OutOfRange:
        return "'%1' is beyond the numbers the reader holds and reads as %2";
    case ProblemKind::MissingOperand:
        return "%1 has no word %3, which reads as 0: the words are read as '%5'";
    case ProblemKind::ShortPointLine:
        return "this point line of the block opened on line %4 has no word %3, which reads as 0: a point line is "
               "'east up north'";
    case ProblemKind::WideSpace:
        return "'%1' holds a full-width space (U+3000), which does not part words: type an ordinary space there";
    case ProblemKind::BadAngle:
        return "'%1' is not an angle of the form N35d40m12.3s (E139d45m0s for a longitude): it reads as %2";
    case ProblemKind::AngleOutOfRange:
        return "'%1' has minutes or seconds of 60 or more, or a latitude beyond 90 degrees: it reads as %2";
    case ProblemKind::BadScale:
        return "the block's scale (word 5) reads as %2: a scale of 0 puts the whole block on its reference point, "
               "a negative one turns it through 180 degrees";
    case ProblemKind::ScaleInUnreadWord:
        return "RefPoint has no word 5, its scale, which reads as 0: '%1' stands in word 4, which is not read; write "
               "a 0 before it ('RefPoint latitude longitude 0 scale')";
    case ProblemKind::BeforeRefPoint:
        return "%1 before the first RefPoint line has no block to act on and is ignored";
    case ProblemKind::UnknownPoint:
        return "point %3 is not in the block's point table: nothing is drawn to it";
    case ProblemKind::LongLine:
        return "the line is longer than %3 characters and is read as more than one line";
    case ProblemKind::TextAfterEnd:
        return "a Ctrl-Z (0x1A) ends the file here: the %3 bytes after it are not read";
    case ProblemKind::NulByte:
        return "a NUL byte ends the words of this line: the rest of it is not read";
    case ProblemKind::EmptyBlock:
        return "this block draws nothing";
    case ProblemKind::OutsideExtent:
        return "this block lies wholly outside the extent, reference point and drawing, beyond the edge that %1 "
               "declares";
    case ProblemKind::DrawsFromBefore:
        return "the block's first command draws a line from where the drawing before it ended: begin it with "
               "MoveTo";
    }
    return {};
}

} // namespace

QString EnglishProblemMessage(const CReadProblem& problem)
{
    // In the order of OperandName.
    static constexpr std::string_view kOperandNames[] = {
        "latitude", "longitude", "scale", "rotation", "width", "depth", "first-point", "point", "east", "up", "north",
    };
    return QString::fromStdString(FillProblemPattern(PatternOf(problem.kind), problem, kOperandNames));
}

QString WarningLine(const QString& file, const CReadProblem& problem, ColumnUnit unit)
{
    QString place = VisibleText(file) + QLatin1Char(':') + QString::number(problem.line);
    if (const int column = problem.ColumnIn(unit); column > 0)
        place += QLatin1Char(':') + QString::number(column);
    return QStringLiteral("%1: warning: %2 [%3]")
        .arg(place, EnglishProblemMessage(problem), QString::fromUtf8(KindName(problem.kind)));
}

QString ProblemSummary(const QString& file, const CReadProblems& problems)
{
    const QString name = VisibleText(file);
    if (problems.IsEmpty())
        return name + QStringLiteral(": no problems");
    if (problems.Count() == 1)
        return name + QStringLiteral(": 1 problem");
    const QString count = QString::number(problems.Count());
    if (problems.Count() == problems.Kept().size())
        return QStringLiteral("%1: %2 problems").arg(name, count);
    return QStringLiteral("%1: %2 problems, the first %3 listed")
        .arg(name, count, QString::number(problems.Kept().size()));
}

void WriteJsonProblems(std::ostream& out, const CReadProblems& problems)
{
    const auto& kept = problems.Kept();
    WriteJsonArray(out, kept.size(), [&](std::size_t i) {
        const CReadProblem& problem = kept[i];
        out << "{\"line\":" << Json(problem.line) << ",\"column\":" << Json(problem.displayColumn)
            << ",\"byteColumn\":" << Json(problem.column) << ",\"characterColumn\":" << Json(problem.characterColumn)
            << ",\"kind\":";
        WriteJsonString(out, KindName(problem.kind));
        out << ",\"message\":";
        WriteJsonString(out, EnglishProblemMessage(problem).toStdString());
        out << '}';
    });
}
