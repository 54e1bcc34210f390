#include "ProblemReport.h"

#include <string_view>

#include "JsonWriter.h"
#include "ReadProblems.h"
#include "VisibleQString.h"

namespace {

// %1 the word, %2 the value read, %3 the count, %4 the other line (ReadProblems.h).
std::string_view PatternOf(ProblemKind kind)
{
    switch (kind) {
    case ProblemKind::UnclosedPoints:
        return "this point block has no '/' line: every line to the end of the file is read as a point, "
               "%3 RefPoint lines among them";
    case ProblemKind::CommandInPoints:
        return "'%1' is read as a point of the block opened on line %4: its '/' line is missing before this line";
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
        return "%1 has no word %3: it reads as 0";
    case ProblemKind::BadAngle:
        return "'%1' is not an angle of the form N35d40m12.3s (E139d45m0s for a longitude): it reads as %2";
    case ProblemKind::AngleOutOfRange:
        return "'%1' has minutes or seconds of 60 or more, or a latitude beyond 90 degrees: it reads as %2";
    case ProblemKind::BadScale:
        return "the block's scale (word 4) reads as %2: a scale of 0 puts the whole block on its reference point, "
               "a negative one turns it through 180 degrees";
    case ProblemKind::BeforeRefPoint:
        return "%1 before the first RefPoint line has no block to act on and is ignored";
    case ProblemKind::UnknownPoint:
        return "point %3 is not in the block's point table: nothing is drawn to it";
    case ProblemKind::LongLine:
        return "the line is longer than %3 characters and is read as more than one line: every later line "
               "number the viewer shows is higher than the editor's";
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
    return QString::fromStdString(FillProblemPattern(PatternOf(problem.kind), problem));
}

QString WarningLine(const QString& file, const CReadProblem& problem)
{
    QString place = VisibleText(file) + QLatin1Char(':') + QString::number(problem.line);
    if (problem.column > 0)
        place += QLatin1Char(':') + QString::number(problem.column);
    return QStringLiteral("%1: warning: %2 [%3]")
        .arg(place, EnglishProblemMessage(problem), QString::fromUtf8(KindName(problem.kind)));
}

QString ProblemSummary(const QString& file, const CReadProblems& problems)
{
    const QString name = VisibleText(file);
    if (problems.IsEmpty())
        return name + QStringLiteral(": no problems");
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
        out << "{\"line\":" << Json(problem.line) << ",\"column\":" << Json(problem.column) << ",\"kind\":";
        WriteJsonString(out, KindName(problem.kind));
        out << ",\"message\":";
        WriteJsonString(out, EnglishProblemMessage(problem).toStdString());
        out << '}';
    });
}
