/*
 * Stores the layer choices as nested QSettings arrays: the outer one has an element for each
 * scenery file, with its path and an inner array of layers. Read and Write both load everything
 * through ReadAll; Write alters that list in memory, and WriteAll then replaces the section. The
 * position in the outer array carries meaning, as the file last written stands first.
 */
#include "app/frame/LayerSettings.h"

#include <QSettings>
#include <algorithm>
#include <utility>

namespace {

const QString kSection = QStringLiteral("ReferenceLayers");
const QString kSceneryEntry = QStringLiteral("Scenery");
const QString kLayersArray = QStringLiteral("Layers");
const QString kFileEntry = QStringLiteral("File");
const QString kShownEntry = QStringLiteral("Shown");
const QString kOpacityEntry = QStringLiteral("Opacity");

struct SceneryLayers {
    QString sceneryPath;
    std::vector<CLayerChoice> layers;
};

std::vector<CLayerChoice> ReadLayers(QSettings& settings)
{
    std::vector<CLayerChoice> layers;
    // The inner array is opened within the current element of the outer one, so the caller must
    // have set its index. A missing array gives a count of 0.
    const int count = settings.beginReadArray(kLayersArray);
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        // Entries that are absent read as shown and fully opaque. An opacity of 250 becomes 100,
        // and -5 becomes 0.
        CLayerChoice layer{.path = settings.value(kFileEntry).toString(),
                           .shown = settings.value(kShownEntry, true).toBool(),
                           .opacityPercent = std::clamp(settings.value(kOpacityEntry, 100).toInt(), 0, 100)};
        if (!layer.path.isEmpty())
            layers.push_back(std::move(layer));
    }
    // Closing the inner array makes the outer one current again, which the caller's next
    // setArrayIndex relies on.
    settings.endArray();
    return layers;
}

std::vector<SceneryLayers> ReadAll(QSettings& settings)
{
    std::vector<SceneryLayers> all;
    const int count = settings.beginReadArray(kSection);
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        SceneryLayers entry{settings.value(kSceneryEntry).toString(), ReadLayers(settings)};
        // An entry without a path or without layers is left out, and so vanishes from the settings
        // at the next Write.
        if (!entry.sceneryPath.isEmpty() && !entry.layers.empty())
            all.push_back(std::move(entry));
    }
    settings.endArray();
    return all;
}

void WriteAll(QSettings& settings, const std::vector<SceneryLayers>& all)
{
    // The whole section is written again, so that forgotten entries go too.
    settings.remove(kSection);
    settings.beginWriteArray(kSection, static_cast<int>(all.size()));
    for (int index = 0; index < static_cast<int>(all.size()); ++index) {
        // QSettings counts array elements from 1 in its keys: the first layer's file of the first
        // entry is ReferenceLayers/1/Layers/1/File.
        settings.setArrayIndex(index);
        settings.setValue(kSceneryEntry, all[index].sceneryPath);
        settings.beginWriteArray(kLayersArray, static_cast<int>(all[index].layers.size()));
        for (int layer = 0; layer < static_cast<int>(all[index].layers.size()); ++layer) {
            settings.setArrayIndex(layer);
            const CLayerChoice& choice = all[index].layers[layer];
            settings.setValue(kFileEntry, choice.path);
            settings.setValue(kShownEntry, choice.shown);
            settings.setValue(kOpacityEntry, choice.opacityPercent);
        }
        // Must come before the next turn of the outer loop, whose setArrayIndex would otherwise
        // move within the inner array.
        settings.endArray();
    }
    settings.endArray();
}

} // namespace

std::vector<CLayerChoice> LayerSettings::Read(QSettings& settings, const QString& sceneryPath)
{
    for (SceneryLayers& entry : ReadAll(settings)) {
        // Paths are compared as exact text, so two spellings of one file are two entries. The
        // layers can be moved out because the list is a temporary that lives until the loop ends.
        if (entry.sceneryPath == sceneryPath)
            return std::move(entry.layers);
    }
    return {};
}

void LayerSettings::Write(QSettings& settings, const QString& sceneryPath, const std::vector<CLayerChoice>& layers)
{
    std::vector<SceneryLayers> all = ReadAll(settings);
    // Taking out the old entry before inserting the new one keeps one entry for each file and
    // moves it to the front.
    std::erase_if(all, [&](const SceneryLayers& entry) { return entry.sceneryPath == sceneryPath; });
    if (!layers.empty())
        all.insert(all.begin(), SceneryLayers{sceneryPath, layers});
    // With 64 files kept, a new one makes 65 and the last, written longest ago, is dropped; a file
    // already among them leaves 63 when erased, so nothing is lost.
    if (all.size() > kRememberedFiles)
        all.resize(kRememberedFiles);
    WriteAll(settings, all);
}
