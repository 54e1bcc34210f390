#pragma once

#include <cstdint>
#include <experimental/propagate_const>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

#include "model/scenery/Geo.h"
#include "model/scenery/GrowableArray.h"

// One entry of the point table, already scaled and rotated; alt is never rotated.
struct LocalPoint {
    double east;
    double north;
    double alt;
};

// One entry of the path: a finished geographic position.
struct PathVertex {
    double lat;
    double lon;
    double alt;
    std::int32_t penDown; // 0: move to this vertex; 1: draw a line to it
};

// The tables keep a length that serves as capacity (their size) and the object
// keeps its own count of valid entries.
using CLocalPointArray = CGrowableArray<LocalPoint>;
using CPathVertexArray = CGrowableArray<PathVertex>;

class CSceneryObject;
// An object held in a list of them; a list that is const gives its objects const.
using SceneryObjectPtr = std::experimental::propagate_const<std::unique_ptr<CSceneryObject>>;

// One RefPoint block of a scenery file: a reference position, a scale, a rotation,
// a table of local points and the path its drawing commands made. Offsets become
// latitude and longitude when their command is read; nothing is recomputed later.
class CSceneryObject {
public:
    static constexpr int kInitialPointTableLength = 30;
    static constexpr int kGrowBy = 10;

    CSceneryObject();

    // An object whose own memory comes from the object arena and its tables'
    // storage from the other two, all of which must outlive it; each arena
    // should hold one growing table at a time. The reader makes its objects so:
    // memory from the heap comes a small page at a time, and a read of a large
    // file waits long for those pages.
    static std::unique_ptr<CSceneryObject> CreateInArenas(CTableArena& objectArena, CTableArena& pointArena,
                                                          CTableArena& pathArena);
    // Deleting an object made by CreateInArenas only destroys it: its memory
    // goes back with the arena. Any other object comes from the heap and goes
    // back there.
    static void* operator new(std::size_t bytes);
    static void operator delete(CSceneryObject* object, std::destroying_delete_t);

    // Takes the storage of the point table and of the path from arenas, which
    // must outlive the object; each arena should hold one growing table at a time.
    void UseArenas(CTableArena* pointArena, CTableArena* pathArena)
    {
        m_points.UseArena(pointArena);
        m_path.UseArena(pathArena);
    }
    void SetReference(std::string_view latitudeToken, std::string_view longitudeToken);
    // The same, in radians.
    void SetReference(double lat, double lon)
    {
        m_refLat = lat;
        m_refLon = lon;
    }
    void SetScale(double scale) { m_scale = scale; }
    void SetLineNumber(int lineNumber) { m_lineNumber = lineNumber; }
    int GetLineNumber() const { return m_lineNumber; }
    // The angle is in degrees; a positive angle turns offsets clockwise on a north-up map.
    void SetRotation(double degrees);
    void Rotate(double& east, double& north) const;

    void ClearPoints() { m_pointCount = 0; }
    void SetPointBase(int base) { m_pointBase = base; }
    void AddPoint(double east, double north, double alt);

    // An index outside the table's valid index numbers adds no vertex; then
    // the result is false.
    bool MoveToPt(int index);
    bool DrawToPt(int index);
    void MoveTo(double east, double north, double alt);
    void DrawTo(double east, double north, double alt);
    void AddVertex(double lat, double lon, double alt, int penDown);
    // Gives back the memory the tables hold beyond their written entries; the
    // reader calls it when the object's block ends.
    void FreeExtra();
    const GeoBounds& GetBounds() const { return m_bounds; }

    int GetVertexCount() const { return m_vertexCount; }
    // Whether the first vertex draws a line to it, from wherever the position
    // was left before the object.
    bool BeginsDrawing() const { return m_firstPenDown != 0; }
    // Whether any vertex draws a line to it.
    bool DrawsALine() const { return m_drawsALine; }
    // The position of the last vertex; meaningless for an object without vertices.
    GeoPosition GetLastPosition() const { return {m_lastLat, m_lastLon}; }
    // The smallest squared distance in square metres from the position to the
    // inside of a segment of the path, or 1e8 when no segment qualifies.
    double DistanceSquared(double lat, double lon) const;
    // The same, given the cosine of the latitude, for measuring many objects from
    // one position.
    double DistanceSquared(double lat, double lon, double cosLat) const;
    // A squared distance that no segment of the path comes below when measured
    // from the position as DistanceSquared measures it; an object whose bound is
    // not below the best distance so far need not be measured.
    double DistanceSquaredLowerBound(double lat, double lon, double cosLat) const;

    // The reference position, in radians.
    double GetRefLat() const { return m_refLat; }
    double GetRefLon() const { return m_refLon; }
    double GetScale() const { return m_scale; }
    // The rotation in radians.
    double GetRotation() const { return m_rotation; }
    // The point table's valid entries are its first GetPointCount(), numbered
    // from GetPointBase() on; the path's are its first GetVertexCount().
    int GetPointCount() const { return m_pointCount; }
    int GetPointBase() const { return m_pointBase; }
    const CLocalPointArray& GetPoints() const { return m_points; }
    const CPathVertexArray& GetPath() const { return m_path; }

private:
    double m_refLat = 0.0;
    double m_refLon = 0.0;
    double m_scale = -1.0;
    double m_rotation = 0.0;
    double m_cosRotation = 1.0;
    double m_sinRotation = 0.0;
    int m_lineNumber = 0;
    int m_pointCount = 0;
    int m_pointBase = -1;
    int m_vertexCount = 0;
    CLocalPointArray m_points;
    CPathVertexArray m_path;

    bool AddPointVertex(int index, int penDown);
    void AddOffsetVertex(double east, double north, double alt, int penDown);
    void AddGeoVertex(double north, double east, double alt, int penDown);

    // The cosine of m_refLat, computed once for all the vertices of a block and
    // again only when the reference latitude has changed.
    double m_cosineOf = std::numeric_limits<double>::quiet_NaN();
    double m_cosRefLat = std::numeric_limits<double>::quiet_NaN();
    // Whether the object's own memory belongs to an arena. A copy is made
    // elsewhere, so the mark is never copied.
    struct ArenaMark {
        bool set = false;
        ArenaMark() = default;
        ArenaMark(const ArenaMark&) {}
        ArenaMark& operator=(const ArenaMark&) { return *this; }
    };

    ArenaMark m_inArena;
    // What drawing and the read's checks need of a path that they can leave
    // out: where it lies, whether it begins by drawing from the position left
    // before it, whether it draws at all, and where it ends.
    GeoBounds m_bounds;
    int m_firstPenDown = 0;
    bool m_drawsALine = false;
    double m_lastLat = 0.0;
    double m_lastLon = 0.0;
};
