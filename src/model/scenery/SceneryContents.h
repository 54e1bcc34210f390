#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/core/FileStamp.h"
#include "model/scenery/EditorLines.h"
#include "model/scenery/ReadProblems.h"
#include "model/scenery/SceneryObject.h"
#include "model/scenery/TableArena.h"

class CSceneryReader;
struct PartsRead;

// Everything one read of a scenery file gives: its objects, the extent it
// declares, the number of lines read, which of them go on a line of the file
// before them, what the read took loosely or dropped, and the file as the read
// found it. A read fills one; a document
// shows one. Moving or swapping contents moves all of it.
class CSceneryContents {
public:
    CSceneryContents() = default;
    CSceneryContents(CSceneryContents&&) noexcept = default;
    CSceneryContents& operator=(CSceneryContents&&) noexcept = default;
    ~CSceneryContents();

    // Every object of the file, in the order of their RefPoint lines. An object
    // made by AddObject lives in the arenas below and no longer than they do.
    const std::vector<SceneryObjectPtr>& GetObjects() const { return m_objects; }
    // The value of the last line of each kind of extent; none where the file
    // has no such line.
    const std::optional<double>& GetMaxNorth() const { return m_maxNorth; }
    const std::optional<double>& GetMinNorth() const { return m_minNorth; }
    const std::optional<double>& GetMaxEast() const { return m_maxEast; }
    const std::optional<double>& GetMinEast() const { return m_minEast; }
    int GetLinesRead() const { return m_linesRead; }
    // The lines as an editor counts them, for what tells a line to the user's
    // editor or hears of one from it.
    const CEditorLines& GetEditorLines() const { return m_editorLines; }
    // What the read took loosely or dropped, at the editor's lines; empty for a
    // read that does not collect them.
    const CReadProblems& GetProblems() const { return m_problems; }
    // The file as it was when the read opened it.
    const CFileStamp& GetFileStamp() const { return m_fileStamp; }

private:
    // Only a read writes the contents: the reader, and the read in parts that
    // joins the later parts' and finishes the problems. Tests' fixtures write
    // what no small file reads to.
    friend class CSceneryReader;
    friend PartsRead ReadToEndInParts(CSceneryReader& reader, CSceneryContents& contents,
                                      std::span<const std::uint64_t> splits);
    friend struct SceneryContentsFixture;

    // Appends a new object whose tables live in the contents' arenas: the
    // object of a RefPoint line.
    CSceneryObject& AddObject();
    // Takes what a read of a later part of the same file gave, as if this read
    // had gone on with that part: its objects follow these, their line numbers
    // and the count of lines going on from this count, and an extent line it
    // holds comes after those read here.
    void AppendLaterPart(CSceneryContents&& later);

    std::vector<SceneryObjectPtr> m_objects;
    std::optional<double> m_maxNorth;
    std::optional<double> m_minNorth;
    std::optional<double> m_maxEast;
    std::optional<double> m_minEast;
    int m_linesRead = 0;
    CEditorLines m_editorLines;
    CReadProblems m_problems;
    CFileStamp m_fileStamp;

    // The objects, their point tables and their paths, so that reading fills
    // large pages one after another and never copies a growing table: only the
    // current object's tables grow.
    struct ObjectArenas {
        CTableArena objects;
        CTableArena points;
        CTableArena paths;
    };

    // The arenas that new objects take, last, and those of the later parts
    // appended. Declared after the objects, so that an assignment lets go of
    // the old objects before their arenas.
    std::vector<std::unique_ptr<ObjectArenas>> m_arenas;
};
