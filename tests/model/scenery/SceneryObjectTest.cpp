/*
 * Checks how a scenery object turns metre offsets into stored points and path vertices. Offsets
 * are scaled and rotated on entry, then kept in a point table or placed around the reference
 * position as latitude and longitude in the path. The move and draw calls reach the path directly
 * or through an index into the point table, and both ways must give the same bits. Table growth,
 * index limits, refilling and arena storage are checked through the sizes, counts and entries the
 * object exposes.
 */
#include "model/scenery/SceneryObject.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>

#include "model/scenery/TableArena.h"

#include "model/scenery/Geo.h"

namespace {

// An object at the reference position used throughout these tests.
CSceneryObject MakeObject(double scale, double rotationDegrees = 0.0)
{
    CSceneryObject object;
    // Reference, scale and rotation come before any point or vertex, because the tables hold
    // values already worked out with them.
    object.SetReference("N35d40m12.3s", "E139d45m0s");
    object.SetScale(scale);
    object.SetRotation(rotationDegrees);
    return object;
}

TEST(SceneryObject, StartsEmpty)
{
    const CSceneryObject object;
    // A new object's scale is -1, not 1, so tests that compare positions set one first.
    EXPECT_EQ(object.GetScale(), -1.0);
    EXPECT_EQ(object.GetRotation(), 0.0);
    EXPECT_EQ(object.GetPointCount(), 0);
    EXPECT_EQ(object.GetPointBase(), -1);
    EXPECT_EQ(object.GetVertexCount(), 0);
    // The size is the room in the table and GetPointCount() the entries in use: 30 against 0 here.
    // The path starts with no room at all.
    EXPECT_EQ(object.GetPoints().size(), 30u);
    EXPECT_TRUE(object.GetPath().empty());
}

TEST(SceneryObject, AddPointScalesAndRotates)
{
    CSceneryObject plain = MakeObject(1.0);
    plain.AddPoint(10, 20, 5);
    EXPECT_EQ(plain.GetPoints()[0].east, 10.0);
    EXPECT_EQ(plain.GetPoints()[0].north, 20.0);
    EXPECT_EQ(plain.GetPoints()[0].alt, 5.0);

    // 90 degrees with pi as 3.141592654 has a cosine of -2.05e-10, not zero.
    CSceneryObject turned = MakeObject(2.0, 90.0);
    // Scaling gives north 200, and the quarter turn carries it to east 200, leaving 200 *
    // -2.05e-10 = -4.1e-08 as north.
    turned.AddPoint(0, 100, 3);
    EXPECT_EQ(turned.GetPoints()[0].east, 200.0);
    EXPECT_NEAR(turned.GetPoints()[0].north, -4.1e-08, 1e-10);
    EXPECT_EQ(turned.GetPoints()[0].alt, 6.0);
}

TEST(SceneryObject, RotatedOffsetBecomesAPosition)
{
    CSceneryObject object = MakeObject(1.0, 30.0);
    double east = 100, north = 0;
    // Positive angles turn clockwise, from north towards east: 100 m east at 30 degrees becomes
    // 100 * cos 30 east and -100 * sin 30 north.
    object.Rotate(east, north);
    EXPECT_EQ(east, 86.60254037502547);
    EXPECT_EQ(north, -50.00000000592083);

    // The vertex lies about 50 m south and 86.6 m east of the reference, which takes 1.62 seconds
    // off the latitude and adds 3.454 to the longitude.
    object.DrawTo(100, 0, 0);
    ASSERT_EQ(object.GetVertexCount(), 1);
    const PathVertex& vertex = object.GetPath()[0];
    EXPECT_EQ(vertex.lat, 0.6225525447270742);
    EXPECT_EQ(vertex.lon, 2.439114375049919);
    EXPECT_EQ(vertex.penDown, 1);
    EXPECT_EQ(RadiansToDms(vertex.lat, 1), "N35d40m10.680s");
    EXPECT_EQ(RadiansToDms(vertex.lon, 0), "E139d45m3.454s");
}

TEST(SceneryObject, ZeroRotationLeavesOffsetsAlone)
{
    CSceneryObject rotatedBack = MakeObject(1.0, 45.0);
    // Going back to 0 must leave no trace of the 45 degrees, hence the exact comparison with an
    // object that was never turned.
    rotatedBack.SetRotation(0.0);
    CSceneryObject never = MakeObject(1.0);
    rotatedBack.AddPoint(12.5, -7.25, 1);
    never.AddPoint(12.5, -7.25, 1);
    EXPECT_EQ(rotatedBack.GetPoints()[0].east, never.GetPoints()[0].east);
    EXPECT_EQ(rotatedBack.GetPoints()[0].north, never.GetPoints()[0].north);
}

TEST(SceneryObject, OffsetAndPointTableLandOnTheSameVertex)
{
    for (const double rotation : {0.0, 30.0, 90.0, -123.4}) {
        CSceneryObject object = MakeObject(2.0, rotation);
        object.MoveTo(-5, -10, 0);
        object.DrawTo(-5, -10, 0);
        // With base 0, index 0 names the first entry; a new object's base is -1.
        object.SetPointBase(0);
        object.AddPoint(-5, -10, 0);
        object.DrawToPt(0);
        ASSERT_EQ(object.GetVertexCount(), 3);
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(object.GetPath()[i].lat, object.GetPath()[0].lat) << rotation;
            EXPECT_EQ(object.GetPath()[i].lon, object.GetPath()[0].lon) << rotation;
        }
    }
}

TEST(SceneryObject, AltIsScaledButNeverRotated)
{
    CSceneryObject object = MakeObject(3.0, 60.0);
    // The altitude is only multiplied by the scale, 2 * 3 = 6, while the 60 degrees change east
    // and north.
    object.AddPoint(1, 1, 2);
    object.MoveTo(1, 1, 2);
    object.DrawTo(1, 1, -4);
    EXPECT_EQ(object.GetPoints()[0].alt, 6.0);
    EXPECT_EQ(object.GetPath()[0].alt, 6.0);
    EXPECT_EQ(object.GetPath()[1].alt, -12.0);
}

TEST(SceneryObject, TablesGrowByTenEntries)
{
    CSceneryObject object = MakeObject(1.0);
    // Thirty points just fill the initial room, so the table grows with the 31st, and again with
    // the 41st.
    for (int i = 0; i < 30; ++i)
        object.AddPoint(i, 0, 0);
    EXPECT_EQ(object.GetPoints().size(), 30u);
    object.AddPoint(30, 0, 0);
    EXPECT_EQ(object.GetPoints().size(), 40u);
    for (int i = 31; i < 41; ++i)
        object.AddPoint(i, 0, 0);
    EXPECT_EQ(object.GetPoints().size(), 50u);
    EXPECT_EQ(object.GetPointCount(), 41);

    // The path gets its first ten entries with its first vertex and the next ten with the
    // eleventh.
    object.AddVertex(0, 0, 0, 0);
    EXPECT_EQ(object.GetPath().size(), 10u);
    for (int i = 1; i < 10; ++i)
        object.AddVertex(0, 0, 0, 1);
    EXPECT_EQ(object.GetPath().size(), 10u);
    object.AddVertex(0, 0, 0, 1);
    EXPECT_EQ(object.GetPath().size(), 20u);
    EXPECT_EQ(object.GetVertexCount(), 11);
}

TEST(SceneryObject, PointIndicesCountFromTheBase)
{
    // The entry is the index minus the base, as in 12 - 10 = 2; bases may be negative.
    const struct {
        int base;
        int index;
        int entry;
    } cases[] = {{1, 1, 0}, {0, 3, 3}, {-3, -3, 0}, {10, 12, 2}};
    for (const auto& c : cases) {
        CSceneryObject object = MakeObject(1.0);
        object.SetPointBase(c.base);
        // Entries lie 100 m apart to the east, so the longitude alone tells which one was used.
        for (int i = 0; i < 4; ++i)
            object.AddPoint(100.0 * i, 0, 0);
        object.MoveToPt(c.index);
        CSceneryObject expected = MakeObject(1.0);
        expected.MoveTo(100.0 * c.entry, 0, 0);
        ASSERT_EQ(object.GetVertexCount(), 1);
        EXPECT_EQ(object.GetPath()[0].lon, expected.GetPath()[0].lon) << c.base << ' ' << c.index;
        EXPECT_EQ(object.GetPath()[0].penDown, 0);
    }
}

TEST(SceneryObject, IndicesOutsideTheTableAddNoVertex)
{
    // The limit is the number of points added, not the room for 30: with base 0 and three points,
    // index 3 is already outside. The extreme rows are differences that do not fit in an int.
    // INT_MIN - INT_MAX would wrap to 1 in 32 bits, a valid entry among three points, so a plain
    // int subtraction could add a vertex here.
    const struct {
        int base;
        int points;
        int index;
    } cases[] = {
        {-1, 0, -1},
        {-1, 0, 0},
        {0, 3, 3},
        {0, 3, -1},
        {5, 3, 4},
        {5, 3, 8},
        {1, 3, INT_MIN},
        {-1, 3, INT_MAX},
        {INT_MAX, 3, INT_MIN},
        {INT_MIN, 3, INT_MAX},
    };
    for (const auto& c : cases) {
        CSceneryObject object = MakeObject(1.0);
        object.SetPointBase(c.base);
        for (int i = 0; i < c.points; ++i)
            object.AddPoint(i, i, 0);
        object.MoveToPt(c.index);
        object.DrawToPt(c.index);
        EXPECT_EQ(object.GetVertexCount(), 0) << c.base << ' ' << c.index;
        EXPECT_EQ(object.GetPointCount(), c.points);
    }
}

TEST(SceneryObject, ClearPointsRefillsFromTheFirstEntry)
{
    CSceneryObject object = MakeObject(1.0);
    object.SetPointBase(0);
    object.AddPoint(1, 1, 1);
    object.AddPoint(2, 2, 2);
    object.MoveToPt(1);
    // Clearing resets the count but keeps the room and the old values, so entry 1 still reads 2
    // after a single new point. Only the count tells which entries are valid.
    object.ClearPoints();
    object.AddPoint(9, 9, 9);
    EXPECT_EQ(object.GetPointCount(), 1);
    EXPECT_EQ(object.GetPoints().size(), 30u);
    EXPECT_EQ(object.GetPoints()[0].east, 9.0);
    EXPECT_EQ(object.GetPoints()[1].east, 2.0);
    // The vertex made from the earlier table stays as it was.
    CSceneryObject expected = MakeObject(1.0);
    expected.MoveTo(2, 2, 2);
    EXPECT_EQ(object.GetPath()[0].lat, expected.GetPath()[0].lat);
}

TEST(SceneryObject, MoveAndDrawToTheSamePoint)
{
    CSceneryObject object = MakeObject(1.0);
    object.SetPointBase(0);
    object.AddPoint(4, 5, 6);
    object.MoveToPt(0);
    object.DrawToPt(0);
    // A line of no length keeps both its vertices, which is how a path holds a dot.
    ASSERT_EQ(object.GetVertexCount(), 2);
    EXPECT_EQ(object.GetPath()[0].lat, object.GetPath()[1].lat);
    EXPECT_EQ(object.GetPath()[0].lon, object.GetPath()[1].lon);
    EXPECT_EQ(object.GetPath()[0].penDown, 0);
    EXPECT_EQ(object.GetPath()[1].penDown, 1);
}

// An object made in arenas takes its own memory and its tables' storage from
// them; deleting it leaves that memory to the arenas, which a free of it would
// not (the heap would abort, or the leak checker report it). Its copies live
// on the heap and are freed there.
TEST(SceneryObject, AnObjectInArenasLeavesItsMemoryToThem)
{
    // The arenas are declared before the object so that they are destroyed after it; its memory
    // and tables lie in them.
    CTableArena objectArena;
    CTableArena pointArena;
    CTableArena pathArena;
    auto object = CSceneryObject::CreateInArenas(objectArena, pointArena, pathArena);
    object->SetReference("N35d40m12.3s", "E139d45m0s");
    object->SetScale(1.0);
    object->SetPointBase(0);
    object->AddPoint(4, 5, 6);
    object->MoveToPt(0);
    object->DrawTo(10, 20, 0);
    // The object, its points and its path each draw on their own arena, and the calls above have
    // put entries in both tables.
    EXPECT_GT(objectArena.GetMemoryHeld(), 0u);
    EXPECT_GT(pointArena.GetMemoryHeld(), 0u);
    EXPECT_GT(pathArena.GetMemoryHeld(), 0u);

    auto copy = std::make_unique<CSceneryObject>(*object);
    // The original goes first, so the copy is read when only its own tables are left to it.
    object.reset();
    ASSERT_EQ(copy->GetVertexCount(), 2);
    EXPECT_EQ(copy->GetPath()[1].penDown, 1);
}

} // namespace
