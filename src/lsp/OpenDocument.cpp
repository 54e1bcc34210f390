/*
 * Keeps a text and builds its read, its structure and its line table lazily: Replace and Change
 * drop all three, and each getter builds its own again when it is missing. A reference from a
 * getter therefore holds only until the next change.
 */
#include "lsp/OpenDocument.h"

#include "model/reading/ReadInParts.h"
#include "model/reading/SceneryReader.h"

void ReadText(std::string_view text, CSceneryContents& contents)
{
    CSceneryReader reader(contents);
    reader.OpenText(text);
    ReadToEndInParts(reader, contents, {});
}

void COpenDocument::Replace(std::string text, int version)
{
    m_text = std::move(text);
    m_version = version;
    Forget();
}

void COpenDocument::Change(std::size_t start, std::size_t end, std::string_view text, int version)
{
    // start must not lie beyond end, as the unsigned difference would wrap.
    m_text.replace(start, end - start, text);
    m_version = version;
    Forget();
}

void COpenDocument::Forget()
{
    m_contents.reset();
    m_structure.reset();
    // The line table keeps a view of m_text, which an edit may move, so it must not outlive one.
    m_positions.reset();
}

const SceneryStructure& COpenDocument::Structure()
{
    if (!m_structure)
        m_structure = StructureOf(m_text);
    return *m_structure;
}

const CTextPositions& COpenDocument::Positions(PositionEncoding encoding)
{
    // One table is kept at a time; asking for the other encoding replaces it.
    if (!m_positions || m_positions->Encoding() != encoding)
        m_positions.emplace(m_text, encoding);
    return *m_positions;
}

const CSceneryContents& COpenDocument::Contents()
{
    if (!m_contents) {
        m_contents = std::make_unique<CSceneryContents>();
        ReadText(m_text, *m_contents);
    }
    return *m_contents;
}
