/*
 * Checks that the reference layers chosen for a scenery file are kept in the settings under that
 * file's path and come back as they were. The first two tests store lists with
 * LayerSettings::Write and fetch them with Read; the last sets the raw keys itself, to give Read
 * values outside the normal range. Every test works on an INI file in a temporary folder of its
 * own.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "app/frame/LayerSettings.h"
#include "tests/support/QStringPrinting.h"

// The choices are global, so GoogleTest finds their printer only here.
void PrintTo(const CLayerChoice& layer, std::ostream* out)
{
    *out << layer.path.toStdString() << (layer.shown ? " shown " : " hidden ") << layer.opacityPercent << '%';
}

namespace {

class LayerSettingsTest : public testing::Test {
protected:
    // Must stay ahead of m_settings, whose initializer uses its path. It is also destroyed later,
    // so the settings can still write their file on the way out.
    QTemporaryDir m_folder;
    QSettings m_settings{m_folder.filePath(QStringLiteral("daltrix.conf")), QSettings::IniFormat};
};

// No test creates these files; their paths serve only as keys.
const QString kHarbour = QStringLiteral("/maps/harbour.txt");
const QString kRiver = QStringLiteral("/maps/river.txt");

TEST_F(LayerSettingsTest, EachSceneryFileGetsBackItsOwnLayersInTheirOrder)
{
    const std::vector<CLayerChoice> harbour = {
        {.path = QStringLiteral("/gis/photo.tif"), .shown = false, .opacityPercent = 40},
        {.path = QStringLiteral("/gis/coast [1].geojson"), .shown = true, .opacityPercent = 100},
    };
    // Only the path is given, so the other fields are stored with their defaults. The space,
    // brackets and ö in these names must survive the INI format's escaping.
    const std::vector<CLayerChoice> river = {{.path = QStringLiteral("/gis/Ströme/track.gpx")}};
    LayerSettings::Write(m_settings, kHarbour, harbour);
    LayerSettings::Write(m_settings, kRiver, river);
    // Writes pending changes out now, before a second QSettings opens the same file.
    m_settings.sync();

    QSettings again(m_settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(LayerSettings::Read(again, kHarbour), harbour);
    EXPECT_EQ(LayerSettings::Read(again, kRiver), river);
    // Paths are matched by case, so HARBOUR.txt is not harbour.txt.
    EXPECT_TRUE(LayerSettings::Read(again, QStringLiteral("/maps/HARBOUR.txt")).empty());
    // The section is the settings' own; nothing of it is anywhere else.
    for (const QString& key : again.allKeys())
        EXPECT_TRUE(key.startsWith(QStringLiteral("ReferenceLayers/"))) << key.toStdString();
}

TEST_F(LayerSettingsTest, NoLayersForgetTheFileAndTheOldestFilesDropOut)
{
    LayerSettings::Write(m_settings, kHarbour, {{.path = QStringLiteral("/gis/a.tif")}});
    LayerSettings::Write(m_settings, kHarbour, {});
    EXPECT_TRUE(LayerSettings::Read(m_settings, kHarbour).empty());
    // Read would also return an empty list for an entry without layers; the missing key shows that
    // the entry itself is gone.
    EXPECT_TRUE(m_settings.allKeys().filter(QStringLiteral("Scenery")).isEmpty());

    // The <= writes one file more than the limit, so exactly one, the first written, has to drop
    // out: 0.txt goes and 1.txt stays.
    for (int file = 0; file <= LayerSettings::kRememberedFiles; ++file)
        LayerSettings::Write(m_settings, QStringLiteral("/maps/%1.txt").arg(file),
                             {{.path = QStringLiteral("/a.tif")}});
    EXPECT_TRUE(LayerSettings::Read(m_settings, QStringLiteral("/maps/0.txt")).empty());
    EXPECT_EQ(LayerSettings::Read(m_settings, QStringLiteral("/maps/1.txt")).size(), 1u);
    EXPECT_EQ(m_settings.allKeys().filter(QStringLiteral("Scenery")).size(), LayerSettings::kRememberedFiles);
}

TEST_F(LayerSettingsTest, AnOpacityOutOfRangeIsHeldToItAndAnEmptyFileIsDropped)
{
    // QSettings stores an array as a size and entries counted from 1; here the Layers array lies
    // inside the first scenery entry.
    m_settings.setValue(QStringLiteral("ReferenceLayers/size"), 1);
    m_settings.setValue(QStringLiteral("ReferenceLayers/1/Scenery"), kHarbour);
    m_settings.setValue(QStringLiteral("ReferenceLayers/1/Layers/size"), 3);
    m_settings.setValue(QStringLiteral("ReferenceLayers/1/Layers/1/File"), QStringLiteral("/a.tif"));
    m_settings.setValue(QStringLiteral("ReferenceLayers/1/Layers/1/Opacity"), 250);
    // An entry without a path is left out, and the one after it is still read: three entries give
    // two layers. The opacities 250 and -5 come back as 100 and 0.
    m_settings.setValue(QStringLiteral("ReferenceLayers/1/Layers/2/File"), QString());
    m_settings.setValue(QStringLiteral("ReferenceLayers/1/Layers/3/File"), QStringLiteral("/b.tif"));
    m_settings.setValue(QStringLiteral("ReferenceLayers/1/Layers/3/Opacity"), -5);
    EXPECT_EQ(LayerSettings::Read(m_settings, kHarbour),
              (std::vector<CLayerChoice>{{.path = QStringLiteral("/a.tif"), .opacityPercent = 100},
                                         {.path = QStringLiteral("/b.tif"), .opacityPercent = 0}}));
}

} // namespace
