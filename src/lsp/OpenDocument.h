#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lsp/SceneryStructure.h"
#include "lsp/TextPositions.h"
#include "model/scenery/SceneryContents.h"

// A text the editor has open, as it stands after the changes sent so far, and
// what is made of it (the read, its blocks, its lines), each when first asked
// for after a change.
class COpenDocument {
public:
    COpenDocument(std::string text, int version) : m_text(std::move(text)), m_version(version) {}

    const std::string& Text() const { return m_text; }
    int Version() const { return m_version; }
    void Replace(std::string text, int version);
    // Replaces the bytes from start to end by the text given.
    void Change(std::size_t start, std::size_t end, std::string_view text, int version);

    // The text read as the window reads a file that holds it.
    const CSceneryContents& Contents();
    // The text's blocks and point numbers.
    const SceneryStructure& Structure();
    const CTextPositions& Positions(PositionEncoding encoding);

private:
    void Forget();

    std::string m_text;
    int m_version;
    std::unique_ptr<CSceneryContents> m_contents;
    std::optional<SceneryStructure> m_structure;
    std::optional<CTextPositions> m_positions;
};

// Reads the text into the empty contents, as the window reads a file.
void ReadText(std::string_view text, CSceneryContents& contents);
