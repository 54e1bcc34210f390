/*
 * Checks the JSON that WriteJson produces for a document, mostly by parsing it back with Qt. The
 * worked example, loaded afresh for each fixture test, serves to pin the keys and their order and
 * to compare the numbers with the model bit for bit. Documents built in memory cover what that
 * file does not: numbers that are not finite, an empty document and a selection.
 */
#include "tools/render/JsonDump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <utility>

#include "model/document/DaltrixDoc.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SceneryContentsFixture.h"

namespace {

// Hands out the raw text on request, because the parsed object no longer tells the order in which
// the keys were written.
QJsonObject Dump(const CDaltrixDoc& doc, std::string* text = nullptr)
{
    std::ostringstream out;
    WriteJson(out, doc);
    if (text)
        *text = out.str();
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(out.str()), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return parsed.object();
}

void ExpectSameBits(const QJsonValue& value, double expected, const char* what)
{
    ASSERT_TRUE(value.isDouble()) << what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value.toDouble()), std::bit_cast<std::uint64_t>(expected))
        << what << ": " << value.toDouble() << " is not " << expected;
}

class WorkedExample : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a document that did not load.
    void SetUp() override { ASSERT_TRUE(m_doc.OnOpenDocument(DALTRIX_TEST_DATA "/worked-example.txt")); }

    CDaltrixDoc m_doc;
};

TEST_F(WorkedExample, HasTheContractedShape)
{
    std::string text;
    const QJsonObject dump = Dump(m_doc, &text);

    // QJsonObject returns its keys sorted, so these lists are alphabetical whatever the order in
    // the text. Comparing the full list catches a key that is added as well as one that is lost.
    EXPECT_EQ(dump.keys(), QStringList({"extent", "linesRead", "objects", "problems", "selectedLine"}));
    EXPECT_EQ(dump["problems"], QJsonArray());
    EXPECT_EQ(dump["linesRead"], 18);
    EXPECT_EQ(dump["selectedLine"], -1);
    EXPECT_EQ(dump["extent"].toObject().keys(), QStringList({"maxEast", "maxNorth", "minEast", "minNorth"}));

    const QJsonArray objects = dump["objects"].toArray();
    ASSERT_EQ(objects.size(), 2);
    for (const QJsonValue& object : objects) {
        EXPECT_EQ(object.toObject().keys(),
                  QStringList({"line", "path", "pointBase", "points", "refLat", "refLon", "rotation", "scale"}));
    }
    const QJsonObject a = objects[0].toObject();
    const QJsonObject b = objects[1].toObject();
    EXPECT_EQ(a["line"], 5);
    EXPECT_EQ(b["line"], 15);
    EXPECT_EQ(a["pointBase"], 0);
    // Object B has no points of its own, which goes with a base of -1 and the empty array below;
    // object A's base of 0 goes with four points.
    EXPECT_EQ(b["pointBase"], -1);
    EXPECT_EQ(a["points"].toArray(),
              QJsonArray({QJsonArray{0, 0, 0}, QJsonArray{100, 0, 0}, QJsonArray{100, 50, 0}, QJsonArray{0, 50, 0}}));
    EXPECT_EQ(b["points"].toArray(), QJsonArray());

    // Collects the fourth item of each path vertex, the pen. A value that is not an integer
    // becomes -1, which matches neither 0 nor 1 in the expected lists.
    const auto pens = [](const QJsonObject& object) {
        QList<int> result;
        for (const QJsonValue& vertex : object["path"].toArray()) {
            EXPECT_EQ(vertex.toArray().size(), 4);
            result.append(vertex.toArray()[3].toInt(-1));
        }
        return result;
    };
    EXPECT_EQ(pens(a), QList<int>({0, 1, 1, 1, 1}));
    // The second 0, at index 5, lifts the pen between B's two drawings.
    EXPECT_EQ(pens(b), QList<int>({0, 1, 1, 1, 1, 0, 1}));

    // Scripts may also read the keys in the order they are written.
    EXPECT_EQ(text.rfind("{\"linesRead\":18,\"extent\":{\"maxNorth\":", 0), 0u);
    // Ties the end of the extent to the keys that follow it, and fixes the digits of minEast as
    // well as the order.
    EXPECT_NE(text.find("\"minEast\":2.4390976299805556},\"selectedLine\":-1,\"objects\":["), std::string::npos);
    EXPECT_NE(text.find("{\"line\":15,\"refLat\":"), std::string::npos);
    EXPECT_NE(text.find(",\"scale\":2,\"rotation\":0,\"pointBase\":-1,\"points\":[],\"path\":[["), std::string::npos);
}

TEST_F(WorkedExample, ReadsBackToTheModelsValuesBitForBit)
{
    const QJsonObject dump = Dump(m_doc);
    const QJsonObject extent = dump["extent"].toObject();
    // The extent values are dereferenced, so the loaded document must have all four.
    ExpectSameBits(extent["maxNorth"], *m_doc.GetContents().GetMaxNorth(), "maxNorth");
    ExpectSameBits(extent["minNorth"], *m_doc.GetContents().GetMinNorth(), "minNorth");
    ExpectSameBits(extent["maxEast"], *m_doc.GetContents().GetMaxEast(), "maxEast");
    ExpectSameBits(extent["minEast"], *m_doc.GetContents().GetMinEast(), "minEast");

    const QJsonArray objects = dump["objects"].toArray();
    // The sizes must agree before the loop uses one index for both the JSON array and the model.
    ASSERT_EQ(objects.size(), static_cast<qsizetype>(m_doc.GetObjects().size()));
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const CSceneryObject& model = *m_doc.GetObjects()[i];
        const QJsonObject object = objects[i].toObject();
        ExpectSameBits(object["refLat"], model.GetRefLat(), "refLat");
        ExpectSameBits(object["refLon"], model.GetRefLon(), "refLon");
        ExpectSameBits(object["scale"], model.GetScale(), "scale");
        ExpectSameBits(object["rotation"], model.GetRotation(), "rotation");

        const QJsonArray points = object["points"].toArray();
        ASSERT_EQ(points.size(), model.GetPointCount());
        for (int p = 0; p < model.GetPointCount(); ++p) {
            ExpectSameBits(points[p][0], model.GetPoints()[p].east, "east");
            ExpectSameBits(points[p][1], model.GetPoints()[p].north, "north");
            ExpectSameBits(points[p][2], model.GetPoints()[p].alt, "alt");
        }
        const QJsonArray path = object["path"].toArray();
        ASSERT_EQ(path.size(), model.GetVertexCount());
        // Compares the three coordinates of each vertex; the pen at index 3 is covered by the
        // shape test.
        for (int v = 0; v < model.GetVertexCount(); ++v) {
            ExpectSameBits(path[v][0], model.GetPath()[v].lat, "lat");
            ExpectSameBits(path[v][1], model.GetPath()[v].lon, "lon");
            ExpectSameBits(path[v][2], model.GetPath()[v].alt, "alt");
        }
    }
}

TEST(JsonDump, WritesEveryNonFiniteNumberAsNull)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    CSceneryContents contents;
    // Sets just two of the four bounds. minNorth is left alone and must still come out as the
    // number 0, so a null replaces single values and not the whole extent.
    SceneryContentsFixture::SetMaxNorth(contents, inf);
    SceneryContentsFixture::SetMinEast(contents, -inf);
    auto object = std::make_unique<CSceneryObject>();
    object->SetReference(nan, 0.0);
    object->SetScale(inf);
    object->SetPointBase(0);
    object->AddPoint(1.0, 0.0, -1.0); // scaled: inf, 0 x inf = nan, -inf
    // Mixes finite and non-finite values in one vertex: it must be written as [null, 0.5, null,
    // 1], with each item keeping its place.
    object->AddVertex(-inf, 0.5, nan, 1);
    SceneryContentsFixture::AddObject(contents, std::move(object));
    CDaltrixDoc doc;
    // The contents own the object, so both are moved into the document and neither may be used
    // here afterwards.
    doc.SetContents(std::move(contents));

    const QJsonObject dump = Dump(doc);
    // isNull() is false for a missing key, so the key has to be there with a null value.
    EXPECT_TRUE(dump["extent"]["maxNorth"].isNull());
    EXPECT_TRUE(dump["extent"]["minEast"].isNull());
    EXPECT_EQ(dump["extent"]["minNorth"], 0);
    const QJsonObject written = dump["objects"][0].toObject();
    EXPECT_TRUE(written["refLat"].isNull());
    EXPECT_TRUE(written["scale"].isNull());
    // A default-constructed QJsonValue is null, so this expects three nulls and not an empty
    // array.
    EXPECT_EQ(written["points"][0].toArray(), QJsonArray({QJsonValue(), QJsonValue(), QJsonValue()}));
    EXPECT_EQ(written["path"][0].toArray(), QJsonArray({QJsonValue(), 0.5, QJsonValue(), 1}));
}

TEST(JsonDump, ReportsTheSelection)
{
    CDaltrixDoc doc;
    // A document without contents still gives a complete dump, with -1 for no selection and an
    // empty array of objects.
    EXPECT_EQ(Dump(doc)["selectedLine"], -1);
    EXPECT_EQ(Dump(doc)["objects"].toArray(), QJsonArray());
    CSceneryContents contents;
    SceneryContentsFixture::AddObject(contents, std::make_unique<CSceneryObject>()).SetLineNumber(42);
    doc.SetContents(std::move(contents));
    ASSERT_NE(doc.SelectLine(50), nullptr);
    EXPECT_EQ(Dump(doc)["selectedLine"], 42);
}

} // namespace
