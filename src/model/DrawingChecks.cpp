#include "DrawingChecks.h"

#include <algorithm>

#include "SceneryContents.h"

namespace {

// Comparisons of latitudes and longitudes are this much lenient, a few
// millimetres, so that a drawing on the edge of the extent is not outside.
constexpr double kExtentSlack = 1e-9;

bool DrawsALine(const CSceneryObject& object)
{
    for (int i = 0; i < object.m_vertexCount; ++i) {
        if (object.m_path[static_cast<std::size_t>(i)].penDown != 0)
            return true;
    }
    return false;
}

// The extent line beyond which the object's reference point and its whole
// drawing lie, or empty. A drawing that reaches over an edge from a block
// inside, as a coast or a road near the edge of a map does, is none: one
// placed outside whole comes of a wrong angle on its RefPoint line.
std::string_view ExtentCrossed(const CSceneryContents& contents, const CSceneryObject& object)
{
    const GeoBounds& bounds = object.GetBounds();
    const double south = std::min(bounds.south, object.m_refLat);
    const double north = std::max(bounds.north, object.m_refLat);
    const double west = std::min(bounds.west, object.m_refLon);
    const double east = std::max(bounds.east, object.m_refLon);
    if (contents.m_maxNorth && south > *contents.m_maxNorth + kExtentSlack)
        return "MaxNorth";
    if (contents.m_minNorth && north < *contents.m_minNorth - kExtentSlack)
        return "MinNorth";
    if (contents.m_maxEast && west > *contents.m_maxEast + kExtentSlack)
        return "MaxEast";
    if (contents.m_minEast && east < *contents.m_minEast - kExtentSlack)
        return "MinEast";
    return {};
}

} // namespace

void CheckDrawings(const CSceneryContents& contents, CReadProblems& problems)
{
    for (const auto& object : contents.m_objects) {
        CReadProblem problem;
        problem.line = contents.m_editorLines.EditorLine(object->GetLineNumber());
        if (!DrawsALine(*object)) {
            problem.kind = ProblemKind::EmptyBlock;
            problems.Add(problem);
            continue;
        }
        if (object->m_path[0].penDown != 0) {
            problem.kind = ProblemKind::DrawsFromBefore;
            problems.Add(problem);
        }
        if (const std::string_view crossed = ExtentCrossed(contents, *object); !crossed.empty()) {
            problem.kind = ProblemKind::OutsideExtent;
            problem.word = crossed;
            problems.Add(problem);
        }
    }
}
