#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "lsp/SceneryStructure.h"
#include "lsp/TextPositions.h"

class CReadProblems;
struct CReadProblem;

// The byte offset of each editor line's start, as the reader counts lines (a
// line feed ends one), walked forward from line to line.
class CLineStarts {
public:
    explicit CLineStarts(std::string_view text) : m_text(text) {}
    // The offset of the line, numbered from 1; lines asked for must not go back.
    std::size_t StartOf(int line);

private:
    std::string_view m_text;
    int m_line = 1;
    std::size_t m_start = 0;
};

// The bytes a problem is told at: the word at its column, or its whole line
// where it names no column. The problems must come in the order of their lines.
ByteSpan ProblemSpan(std::string_view text, CLineStarts& lines, const CReadProblem& problem);

// The problems of a read of the text as the protocol's diagnostics, as the
// tool's --check tells them: at their spans, a warning from "daltrix" with the
// kind's name as its code and the English message.
nlohmann::json Diagnostics(std::string_view text, const CTextPositions& positions, const CReadProblems& problems);
nlohmann::json DiagnosticOf(const CTextPositions& positions, ByteSpan span, const CReadProblem& problem);
