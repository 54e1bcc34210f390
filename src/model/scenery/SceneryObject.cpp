#include "model/scenery/SceneryObject.h"

#include "model/scenery/Geo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

CSceneryObject::CSceneryObject() : m_points(kInitialPointTableLength) {}

std::unique_ptr<CSceneryObject> CSceneryObject::CreateInArenas(CTableArena& objectArena, CTableArena& pointArena,
                                                               CTableArena& pathArena)
{
    void* memory = objectArena.Reallocate(nullptr, 0, 0, sizeof(CSceneryObject));
    std::unique_ptr<CSceneryObject> object(::new (memory) CSceneryObject);
    object->m_inArena.set = true;
    object->UseArenas(&pointArena, &pathArena);
    return object;
}

void* CSceneryObject::operator new(std::size_t bytes)
{
    return ::operator new(bytes);
}

void CSceneryObject::operator delete(CSceneryObject* object, std::destroying_delete_t)
{
    const bool inArena = object->m_inArena.set;
    object->~CSceneryObject();
    if (!inArena)
        ::operator delete(object);
}

void CSceneryObject::SetReference(std::string_view latitudeToken, std::string_view longitudeToken)
{
    SetReference(DmsToRadians(latitudeToken), DmsToRadians(longitudeToken));
}

void CSceneryObject::SetRotation(double degrees)
{
    m_rotation = degrees * geo::kDegreesToRadians;
    m_cosRotation = std::cos(m_rotation);
    m_sinRotation = std::sin(m_rotation);
}

void CSceneryObject::Rotate(double& east, double& north) const
{
    // The test is on the angle: the cosine of a non-zero angle may still be 1.
    if (m_rotation == 0.0)
        return;
    const double oldEast = east;
    const double oldNorth = north;
    east = m_cosRotation * oldEast + m_sinRotation * oldNorth;
    north = m_cosRotation * oldNorth - m_sinRotation * oldEast;
}

void CSceneryObject::AddPoint(double east, double north, double alt)
{
    if (m_pointCount >= static_cast<int>(m_points.size()))
        m_points.SetSize(m_points.size() + kGrowBy);
    LocalPoint& point = m_points[m_pointCount];
    point = {m_scale * east, m_scale * north, m_scale * alt};
    Rotate(point.east, point.north);
    ++m_pointCount;
}

bool CSceneryObject::MoveToPt(int index)
{
    return AddPointVertex(index, 0);
}

bool CSceneryObject::DrawToPt(int index)
{
    return AddPointVertex(index, 1);
}

bool CSceneryObject::AddPointVertex(int index, int penDown)
{
    // Computed in 64 bits: an index near INT_MIN minus a positive base overflows int.
    const long long position = static_cast<long long>(index) - m_pointBase;
    if (position < 0 || position >= m_pointCount)
        return false;
    const LocalPoint& point = std::as_const(m_points)[static_cast<std::size_t>(position)];
    AddGeoVertex(point.north, point.east, point.alt, penDown);
    return true;
}

void CSceneryObject::MoveTo(double east, double north, double alt)
{
    AddOffsetVertex(east, north, alt, 0);
}

void CSceneryObject::DrawTo(double east, double north, double alt)
{
    AddOffsetVertex(east, north, alt, 1);
}

void CSceneryObject::AddOffsetVertex(double east, double north, double alt, int penDown)
{
    double e = m_scale * east;
    double n = m_scale * north;
    const double a = m_scale * alt;
    Rotate(e, n);
    AddGeoVertex(n, e, a, penDown);
}

void CSceneryObject::AddGeoVertex(double north, double east, double alt, int penDown)
{
    // Compared as bits, so that a NaN latitude keeps its NaN cosine too.
    if (std::bit_cast<std::uint64_t>(m_refLat) != std::bit_cast<std::uint64_t>(m_cosineOf)) {
        m_cosineOf = m_refLat;
        m_cosRefLat = std::cos(m_refLat);
    }
    double lat, lon;
    OffsetToGeo(m_refLat, m_refLon, m_cosRefLat, north, east, lat, lon);
    AddVertex(lat, lon, alt, penDown);
}

void CSceneryObject::AddVertex(double lat, double lon, double alt, int penDown)
{
    if (m_vertexCount >= static_cast<int>(m_path.size()))
        m_path.SetSize(m_path.size() + kGrowBy);
    m_path[m_vertexCount] = {lat, lon, alt, penDown};
    if (m_vertexCount == 0)
        m_firstPenDown = penDown;
    ++m_vertexCount;
    m_drawsALine = m_drawsALine || penDown != 0;
    m_lastLat = lat;
    m_lastLon = lon;
    // Comparisons with NaN are false, so a vertex without a position widens
    // nothing. Written as selections, which compile to minimum and maximum
    // instructions of exactly these semantics rather than to branches.
    m_bounds.south = lat < m_bounds.south ? lat : m_bounds.south;
    m_bounds.north = lat > m_bounds.north ? lat : m_bounds.north;
    m_bounds.west = lon < m_bounds.west ? lon : m_bounds.west;
    m_bounds.east = lon > m_bounds.east ? lon : m_bounds.east;
}

void CSceneryObject::FreeExtra()
{
    m_points.FreeExtra();
    m_path.FreeExtra();
}

double CSceneryObject::DistanceSquared(double lat, double lon) const
{
    return DistanceSquared(lat, lon, std::cos(lat));
}

double CSceneryObject::DistanceSquared(double lat, double lon, double cosLat) const
{
    double best = 100000000.0;
    double previousNorth = 0.0;
    double previousEast = 0.0;
    const PathVertex* path = m_path.begin();
    for (int i = 0; i < m_vertexCount; ++i) {
        double north, east;
        GeoToOffset(lat, lon, cosLat, path[i].lat, path[i].lon, north, east);
        if (i > 0) {
            const double dN = previousNorth - north;
            const double dE = previousEast - east;
            const double length = std::sqrt(dN * dN + dE * dE);
            const double uN = dN / length;
            const double uE = dE / length;
            // Only a foot strictly inside the segment counts; a segment of length
            // zero has no direction and gives NaN here, which never compares true.
            const double t = uE * -east + uN * -north;
            if (t > 0.0 && t < length) {
                const double footNorth = uN * t + north;
                const double footEast = uE * t + east;
                const double d = footNorth * footNorth + footEast * footEast;
                if (d < best)
                    best = d;
            }
        }
        previousNorth = north;
        previousEast = east;
    }
    return best;
}

double CSceneryObject::DistanceSquaredLowerBound(double lat, double lon, double cosLat) const
{
    if (!(m_bounds.south <= m_bounds.north))
        return std::numeric_limits<double>::infinity(); // no vertex has a position
    // Rounding is monotonic, so every vertex projects, exactly as DistanceSquared
    // projects it, into the rectangle of the projected corners.
    double south, north, west, east;
    GeoToOffset(lat, lon, cosLat, m_bounds.south, m_bounds.west, south, west);
    GeoToOffset(lat, lon, cosLat, m_bounds.north, m_bounds.east, north, east);
    if (!(std::isfinite(south) && std::isfinite(north) && std::isfinite(west) && std::isfinite(east)))
        return 0.0;
    if (west > east)
        std::swap(west, east); // the cosine of a latitude beyond a pole is negative
    const double extent = std::max({-south, north, -west, east});
    // A foot of a perpendicular is computed with an error of some ulps of the
    // coordinates; the margin covers that many times over.
    const double margin = extent * 1e-12;
    const double gapNorth = std::max({south - margin, -north - margin, 0.0});
    const double gapEast = std::max({west - margin, -east - margin, 0.0});
    return (gapNorth * gapNorth + gapEast * gapEast) * (1.0 - 1e-12);
}
