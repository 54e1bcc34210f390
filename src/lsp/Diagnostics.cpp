/*
 * Turns the problems found in reading a text into the JSON diagnostics of the language server
 * protocol. One line cursor is shared by the whole list, so each problem's line is found by
 * walking on from the one before, and the text is not scanned again from its start for each
 * problem. The byte span found is then turned into an editor range through the text positions.
 */
#include "lsp/Diagnostics.h"

#include <cstring>

#include "lsp/ProtocolValues.h"
#include "model/scenery/EnglishProblemTexts.h"
#include "model/scenery/ReadProblems.h"

namespace {

constexpr int kWarning = 2;

std::size_t WordEnd(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' && text[end] != '\r')
        ++end;
    return end;
}

} // namespace

std::size_t CLineStarts::StartOf(int line)
{
    while (m_line < line && m_start < m_text.size()) {
        const void* lineFeed = std::memchr(m_text.data() + m_start, '\n', m_text.size() - m_start);
        m_start = lineFeed ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - m_text.data()) + 1
                           : m_text.size();
        ++m_line;
    }
    return m_start;
}

ByteSpan ProblemSpan(std::string_view text, CLineStarts& lines, const CReadProblem& problem)
{
    const std::size_t lineStart = lines.StartOf(problem.line);
    if (problem.column > 0) {
        // The column counts bytes from 1: column 3 of a line that starts at byte 10 is byte 12.
        const std::size_t at = std::min(text.size(), lineStart + static_cast<std::size_t>(problem.column - 1));
        return {at, WordEnd(text, at)};
    }
    const std::size_t lineFeed = text.find('\n', lineStart);
    std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed;
    if (end > lineStart && text[end - 1] == '\r')
        --end;
    return {lineStart, end};
}

nlohmann::json Diagnostics(std::string_view text, const CTextPositions& positions, const CReadProblems& problems)
{
    nlohmann::json list = nlohmann::json::array();
    CLineStarts lines(text);
    for (const CReadProblem& problem : problems.Kept())
        list.push_back(DiagnosticOf(positions, ProblemSpan(text, lines, problem), problem));
    return list;
}

nlohmann::json DiagnosticOf(const CTextPositions& positions, ByteSpan span, const CReadProblem& problem)
{
    return {{"range", RangeJson(positions, span.start, span.end)},
            {"severity", kWarning},
            {"source", "daltrix"},
            {"code", std::string(KindName(problem.kind))},
            {"message", EnglishProblemMessage(problem)}};
}
