#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "map/MapPlacement.h"

// The placements the map has been shown at, to step back and forward through,
// as a browser steps through the pages it has shown. It holds the present
// placement and at most kMostSteps before it; the oldest goes first.
class CPlacementHistory {
public:
    static constexpr std::size_t kMostSteps = 50;

    // Forgets every step: the placement is the only one.
    void Start(const CMapPlacement& placement);
    // The map has moved to the placement: it becomes the present one, and the
    // steps ahead of the one left go. A placement equal to the present one is no
    // step.
    void Record(const CMapPlacement& placement);
    // The placement one step back or forward, which becomes the present one;
    // none at either end.
    std::optional<CMapPlacement> Back();
    std::optional<CMapPlacement> Forward();
    bool CanGoBack() const { return m_present > 0; }
    bool CanGoForward() const { return m_present + 1 < m_placements.size(); }

private:
    std::deque<CMapPlacement> m_placements{CMapPlacement{}};
    std::size_t m_present = 0;
};
