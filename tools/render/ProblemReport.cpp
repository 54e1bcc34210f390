/*
 * Tells the problems of a read in three forms: a warning line for each problem, a one-line summary
 * for each file, and a JSON array. Message texts and kind names come from the same functions in
 * the warning line and the JSON, so the two agree.
 */
#include "tools/render/ProblemReport.h"

#include "framework/qt/VisibleQString.h"
#include "model/scenery/EnglishProblemTexts.h"
#include "model/scenery/ReadProblems.h"
#include "tools/render/JsonWriter.h"

QString WarningLine(const QString& file, const CReadProblem& problem, ColumnUnit unit)
{
    QString place = VisibleText(file) + QLatin1Char(':') + QString::number(problem.line);
    if (const int column = problem.ColumnIn(unit); column > 0)
        place += QLatin1Char(':') + QString::number(column);
    // One arg() call fills all the places in a single pass, so a "%1" inside a file name or
    // message stays as it is.
    return QStringLiteral("%1: warning: %2 [%3]")
        .arg(place, QString::fromStdString(EnglishProblemMessage(problem)), QString::fromUtf8(KindName(problem.kind)));
}

QString ProblemSummary(const QString& file, const CReadProblems& problems)
{
    const QString name = VisibleText(file);
    if (problems.IsEmpty())
        return name + QStringLiteral(": no problems");
    if (problems.Count() == 1)
        return name + QStringLiteral(": 1 problem");
    const QString count = QString::number(problems.Count());
    // The count can exceed the kept list: 1500 met with 1000 kept reads "1500 problems, the first
    // 1000 listed".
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
        WriteJsonString(out, EnglishProblemMessage(problem));
        out << '}';
    });
}
