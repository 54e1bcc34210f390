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

nlohmann::json Diagnostics(std::string_view text, const CTextPositions& positions, const CReadProblems& problems)
{
    nlohmann::json list = nlohmann::json::array();
    CLineStarts lines(text);
    for (const CReadProblem& problem : problems.Kept()) {
        const std::size_t lineStart = lines.StartOf(problem.line);
        TextPosition start;
        TextPosition end;
        if (problem.column > 0) {
            const std::size_t at = std::min(text.size(), lineStart + static_cast<std::size_t>(problem.column - 1));
            start = positions.PositionOf(at);
            end = positions.PositionOf(WordEnd(text, at));
        } else {
            start = positions.PositionOf(lineStart);
            end = positions.PositionOf(positions.LineEnd(start.line));
        }
        list.push_back({{"range", RangeJson(start, end)},
                        {"severity", kWarning},
                        {"source", "daltrix"},
                        {"code", std::string(KindName(problem.kind))},
                        {"message", EnglishProblemMessage(problem)}});
    }
    return list;
}
