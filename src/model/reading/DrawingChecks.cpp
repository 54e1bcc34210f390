#include "model/reading/DrawingChecks.h"

#include <algorithm>

#include "model/scenery/SceneryContents.h"

namespace {

// Comparisons of latitudes and longitudes are this much lenient, a few
// millimetres, so that a drawing on the edge of the extent is not outside.
constexpr double kExtentSlack = 1e-9;

// The extent line beyond which the object's reference point and its whole
// drawing lie, or empty. A drawing that reaches over an edge from a block
// inside, as a coast or a road near the edge of a map does, is none: one
// placed outside whole comes of a wrong angle on its RefPoint line.
std::string_view ExtentCrossed(const CSceneryContents& contents, const CSceneryObject& object)
{
    const GeoBounds& bounds = object.GetBounds();
    const double south = std::min(bounds.south, object.GetRefLat());
    const double north = std::max(bounds.north, object.GetRefLat());
    const double west = std::min(bounds.west, object.GetRefLon());
    const double east = std::max(bounds.east, object.GetRefLon());
    if (contents.GetMaxNorth() && south > *contents.GetMaxNorth() + kExtentSlack)
        return "MaxNorth";
    if (contents.GetMinNorth() && north < *contents.GetMinNorth() - kExtentSlack)
        return "MinNorth";
    if (contents.GetMaxEast() && west > *contents.GetMaxEast() + kExtentSlack)
        return "MaxEast";
    if (contents.GetMinEast() && east < *contents.GetMinEast() - kExtentSlack)
        return "MinEast";
    return {};
}

} // namespace

void CheckDrawings(const CSceneryContents& contents, CReadProblems& problems)
{
    for (const auto& object : contents.GetObjects()) {
        CReadProblem problem;
        problem.line = contents.GetEditorLines().EditorLine(object->GetLineNumber());
        if (!object->DrawsALine()) {
            problem.kind = ProblemKind::EmptyBlock;
            problems.Add(problem);
            continue;
        }
        if (object->BeginsDrawing()) {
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
