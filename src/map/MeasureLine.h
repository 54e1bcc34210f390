#pragma once

#include <vector>

#include "model/scenery/Geo.h"

class CDC;
class CMapPlacement;

// The line the user measures along: its points in the order they were given,
// joined by great-circle legs.
class CMeasureLine {
public:
    void Add(GeoPosition point) { m_points.push_back(point); }
    void Clear() { m_points.clear(); }
    const std::vector<GeoPosition>& Points() const { return m_points; }
    bool IsEmpty() const { return m_points.empty(); }

    // The length of every leg together, in metres; 0 for fewer than two points.
    double TotalMetres() const;
    // The last leg's length in metres and its true bearing in degrees, both 0
    // for fewer than two points.
    double LastLegMetres() const;
    double LastLegBearingDegrees() const;

    // Draws the legs and a square on each point, in a colour that is neither
    // the drawing's black nor its red, so that it stands apart from every line.
    void Draw(CDC& dc, const CMapPlacement& placement) const;

private:
    std::vector<GeoPosition> m_points;
};
