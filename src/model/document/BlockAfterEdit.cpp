#include "model/document/BlockAfterEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Values read from the same text are the same, a value that is no number
// included.
bool SameValue(double one, double other)
{
    return one == other || (std::isnan(one) && std::isnan(other));
}

bool SameReference(const CSceneryObject& one, const CSceneryObject& other)
{
    return SameValue(one.GetRefLat(), other.GetRefLat()) && SameValue(one.GetRefLon(), other.GetRefLon())
        && SameValue(one.GetScale(), other.GetScale());
}

// Of the objects from first to last, not included, that match, the one whose
// place is nearest the given place; the earlier of two as near.
template <class Matches>
const CSceneryObject* Nearest(const SceneryObjects& objects, std::size_t first, std::size_t last, std::size_t place,
                              Matches matches)
{
    const CSceneryObject* nearest = nullptr;
    std::size_t nearestDistance = 0;
    for (std::size_t index = first; index < last; ++index) {
        const std::size_t distance = index > place ? index - place : place - index;
        if (matches(*objects[index]) && (nearest == nullptr || distance < nearestDistance)) {
            nearest = objects[index].get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

bool IsSameBlock(const CSceneryObject& one, const CSceneryObject& other)
{
    if (!SameReference(one, other) || !SameValue(one.GetRotation(), other.GetRotation())
        || one.GetVertexCount() != other.GetVertexCount())
        return false;
    for (int index = 0; index < one.GetVertexCount(); ++index) {
        const PathVertex& a = one.GetPath()[index];
        const PathVertex& b = other.GetPath()[index];
        if (!SameValue(a.lat, b.lat) || !SameValue(a.lon, b.lon) || !SameValue(a.alt, b.alt) || a.penDown != b.penDown)
            return false;
    }
    return true;
}

const CSceneryObject* FindBlockAfterEdit(const SceneryObjects& before, std::size_t selected,
                                         const SceneryObjects& after)
{
    const auto same = [&](std::size_t indexBefore, std::size_t indexAfter) {
        return IsSameBlock(*before[indexBefore], *after[indexAfter]);
    };
    // The blocks that stay the same from the start up to the selected one, and
    // from the end back to it, neither part taking a block of the other.
    const std::size_t most = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < std::min(selected, most) && same(head, head))
        ++head;
    if (head == selected && selected < after.size() && same(selected, selected))
        return after[selected].get();
    const std::size_t fromEnd = before.size() - selected;
    std::size_t tail = 0;
    while (tail + 1 < fromEnd && head + tail < most && same(before.size() - 1 - tail, after.size() - 1 - tail))
        ++tail;
    if (tail + 1 == fromEnd && head + tail < most && same(selected, after.size() - fromEnd))
        return after[after.size() - fromEnd].get();

    // The selected block lies in the part that changed.
    const std::size_t first = head;
    const std::size_t last = after.size() - tail;
    const CSceneryObject& old = *before[selected];
    if (const auto* found = Nearest(after, first, last, selected, [&](const auto& o) { return IsSameBlock(o, old); }))
        return found;
    if (const auto* found = Nearest(after, first, last, selected, [&](const auto& o) { return SameReference(o, old); }))
        return found;
    if (last - first == before.size() - tail - head)
        return after[selected].get();
    return nullptr;
}
