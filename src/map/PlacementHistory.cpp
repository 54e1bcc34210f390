/*
 * Steps through the shown placements by moving an index over a deque: recording cuts off what lies
 * ahead of the index, while going back or forward moves only the index.
 */
#include "map/PlacementHistory.h"

void CPlacementHistory::Start(const CMapPlacement& placement)
{
    m_placements.assign(1, placement);
    m_present = 0;
}

void CPlacementHistory::Record(const CMapPlacement& placement)
{
    if (placement == m_placements[m_present])
        return;
    m_placements.resize(m_present + 1);
    m_placements.push_back(placement);
    // At most 51 are kept, the present one included; each call adds one, so dropping one is
    // enough.
    if (m_placements.size() > kMostSteps + 1)
        m_placements.pop_front();
    m_present = m_placements.size() - 1;
}

std::optional<CMapPlacement> CPlacementHistory::Back()
{
    if (!CanGoBack())
        return std::nullopt;
    return m_placements[--m_present];
}

std::optional<CMapPlacement> CPlacementHistory::Forward()
{
    if (!CanGoForward())
        return std::nullopt;
    return m_placements[++m_present];
}
