#pragma once

#include <QString>
#include <vector>

#include "app/frame/LayerChoice.h"

class QSettings;

// The reference layers chosen for each scenery file, kept in the user's
// settings and never beside the scenery file. The files last written to come
// first; the oldest are dropped past kRememberedFiles, so that the settings
// stay small however many files are opened.
namespace LayerSettings {

inline constexpr int kRememberedFiles = 64;

// The layers of the scenery file, lowest first; none when it has none kept.
std::vector<CLayerChoice> Read(QSettings& settings, const QString& sceneryPath);
// Keeps the layers for the scenery file; no layers forget the file.
void Write(QSettings& settings, const QString& sceneryPath, const std::vector<CLayerChoice>& layers);

} // namespace LayerSettings
