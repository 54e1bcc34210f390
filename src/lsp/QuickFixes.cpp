/*
 * Offers an edit for each read problem that meets the asked range and has a known mend. QuickFixes
 * finds the problem's span, MendOf picks the replacement by the problem's kind, and the result is
 * wrapped as a code action carrying the diagnostic it answers. Spans are byte offsets into the
 * text until RangeJson turns them into positions, so the text, the positions and the problems must
 * belong together.
 */
#include "lsp/QuickFixes.h"

#include <optional>

#include "lsp/Diagnostics.h"
#include "lsp/ProtocolValues.h"
#include "model/scenery/ReadProblems.h"

namespace {

constexpr std::string_view kWideSpace = "\xe3\x80\x80";

struct Mend {
    std::string title;
    // An empty span replaces nothing, so the text is inserted there.
    ByteSpan replaced;
    std::string text;
};

// The closing line that the block lacks, before the word that ended it or
// after the text's end.
Mend Closing(std::string_view text, std::optional<std::size_t> before)
{
    if (before)
        return {"Close the block with / before this line", {*before, *before}, "/\n"};
    // The / needs a line of its own: a text ending in a line feed gets only the closing line,
    // while one that ends within a line gets a line feed first.
    const bool ended = text.empty() || text.back() == '\n';
    return {"Close the block with / at the end of the file", {text.size(), text.size()}, ended ? "/\n" : "\n/\n"};
}

std::optional<Mend> MendOf(std::string_view text, ByteSpan span, const CReadProblem& problem)
{
    switch (problem.kind) {
    case ProblemKind::MisspeltCommand:
        return Mend{"Change '" + problem.word + "' to '" + problem.value + "'", span, problem.value};
    case ProblemKind::CommandInPoints:
    case ProblemKind::RefPointInPoints:
    case ProblemKind::UnendedIndex:
    case ProblemKind::RefPointInIndex:
    case ProblemKind::CommandInIndex:
        // The problem's span starts at the word that cut the block short, so the / goes in front
        // of it; the unclosed kinds below take the end of the text instead.
        return Closing(text, span.start);
    case ProblemKind::UnclosedPoints:
    case ProblemKind::UnclosedIndex:
        return Closing(text, std::nullopt);
    case ProblemKind::WideSpace: {
        std::string_view rest = text.substr(span.start, span.end - span.start);
        std::string word;
        // Each round copies what stands before the wide space, adds one ordinary space and cuts
        // both off rest. For "1", a wide space and "2", at is 1, word becomes "1 " and rest "2",
        // which is added after the loop.
        for (std::size_t at = rest.find(kWideSpace); at != std::string_view::npos; at = rest.find(kWideSpace)) {
            word.append(rest.substr(0, at)).push_back(' ');
            rest.remove_prefix(at + kWideSpace.size());
        }
        word.append(rest);
        return Mend{"Type an ordinary space for the full-width one", span, std::move(word)};
    }
    // The other kinds get no fix, and QuickFixes passes them over.
    default:
        return std::nullopt;
    }
}

} // namespace

nlohmann::json QuickFixes(std::string_view text, const CTextPositions& positions, const CReadProblems& problems,
                          const std::string& uri, std::size_t start, std::size_t end)
{
    nlohmann::json actions = nlohmann::json::array();
    CLineStarts lines(text);
    for (const CReadProblem& problem : problems.Kept()) {
        const ByteSpan span = ProblemSpan(text, lines, problem);
        // A span that only touches the range counts, so a bare cursor at the edge of a word is
        // enough.
        if (span.end < start || span.start > end)
            continue;
        const std::optional<Mend> mend = MendOf(text, span, problem);
        if (!mend)
            continue;
        nlohmann::json edit = {{"range", RangeJson(positions, mend->replaced.start, mend->replaced.end)},
                               {"newText", mend->text}};
        actions.push_back({{"title", mend->title},
                           {"kind", "quickfix"},
                           {"isPreferred", true},
                           {"diagnostics", nlohmann::json::array({DiagnosticOf(positions, span, problem)})},
                           {"edit", {{"changes", {{uri, nlohmann::json::array({std::move(edit)})}}}}}});
    }
    return actions;
}
