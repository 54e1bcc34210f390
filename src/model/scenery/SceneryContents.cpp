#include "model/scenery/SceneryContents.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Where the later read declares an extent, its line is the last of its kind.
void TakeLater(std::optional<double>& extent, const std::optional<double>& later)
{
    if (later)
        extent = later;
}

} // namespace

CSceneryContents::~CSceneryContents()
{
    // The objects first: those made by AddObject live in the arenas.
    m_objects.clear();
}

CSceneryObject& CSceneryContents::AddObject()
{
    if (m_arenas.empty())
        m_arenas.push_back(std::make_unique<ObjectArenas>());
    ObjectArenas& arenas = *m_arenas.back();
    m_objects.push_back(CSceneryObject::CreateInArenas(arenas.objects, arenas.points, arenas.paths));
    return *m_objects.back();
}

void CSceneryContents::AppendLaterPart(CSceneryContents&& later)
{
    // Room first, so that nothing below can fail with some objects taken and
    // their arenas not; room that grows as a push does, so that many parts
    // joined one by one move the pointers before them only a few times.
    const auto makeRoom = [](auto& vector, std::size_t more) {
        if (vector.capacity() - vector.size() < more)
            vector.reserve(std::max(vector.size() + more, 2 * vector.capacity()));
    };
    makeRoom(m_objects, later.m_objects.size());
    makeRoom(m_arenas, later.m_arenas.size());
    TakeLater(m_maxNorth, later.m_maxNorth);
    TakeLater(m_minNorth, later.m_minNorth);
    TakeLater(m_maxEast, later.m_maxEast);
    TakeLater(m_minEast, later.m_minEast);
    for (auto& arenas : later.m_arenas)
        m_arenas.push_back(std::move(arenas));
    later.m_arenas.clear();
    // One read counts on to INT_MAX and stays there.
    const auto after = [this](int line) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(m_linesRead) + line, INT_MAX));
    };
    for (auto& object : later.m_objects) {
        object->SetLineNumber(after(object->GetLineNumber()));
        m_objects.push_back(std::move(object));
    }
    later.m_objects.clear();
    m_problems.Append(later.m_problems, m_editorLines.EditorLine(m_linesRead));
    m_editorLines.Append(later.m_editorLines, m_linesRead);
    m_linesRead = after(later.m_linesRead);
}
