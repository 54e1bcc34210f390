#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/scenery/SceneryContents.h"

// Writes into contents what no read of a small file gives: objects made on
// their own, a count of lines, an extent, no problems, a later part.
struct SceneryContentsFixture {
    static std::vector<SceneryObjectPtr>& Objects(CSceneryContents& contents) { return contents.m_objects; }
    static CSceneryObject& AddObject(CSceneryContents& contents, std::unique_ptr<CSceneryObject> object)
    {
        return *Objects(contents).emplace_back(std::move(object));
    }
    // An object whose tables live in the contents' arenas, as a read makes it.
    static CSceneryObject& AddObject(CSceneryContents& contents) { return contents.AddObject(); }
    static void AppendLaterPart(CSceneryContents& contents, CSceneryContents&& later)
    {
        contents.AppendLaterPart(std::move(later));
    }
    static void SetLinesRead(CSceneryContents& contents, int lines) { contents.m_linesRead = lines; }
    static void SetMaxNorth(CSceneryContents& contents, double lat) { contents.m_maxNorth = lat; }
    static void SetMinEast(CSceneryContents& contents, double lon) { contents.m_minEast = lon; }
    static void ClearProblems(CSceneryContents& contents) { contents.m_problems = {}; }
};
