#pragma once

#include <QString>

// A reference layer as the user chose it for a scenery file: its file, whether
// it is shown and how much a raster covers what lies beneath it, in percent.
struct CLayerChoice {
    QString path;
    bool shown = true;
    int opacityPercent = 100;

    bool operator==(const CLayerChoice&) const = default;
};
