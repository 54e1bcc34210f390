#pragma once

#include <QString>
#include <optional>
#include <span>

#include "framework/core/DC.h"
#include "map/MapDrawing.h"
#include "map/MapPlacement.h"

class CDaltrixDoc;
struct CResources;

// Saves the map as the window shows it, placed and sized as there, with the
// selection, the scale bar and the reference layers shown, through the writers daltrix-render uses: a PNG, SVG or
// PDF file as the name's extension says. The file appears only once it is
// written whole. A name without one of those extensions, and the document's own
// file (under any name or link), are refused, and so is a picture that could
// not draw one of its layers. Gives why nothing was saved, or
// none once the picture is there.
std::optional<QString> SaveViewPicture(const QString& path, const CDaltrixDoc& doc, const CMapPlacement& placement,
                                       CSize size, std::span<const LayerDrawing> layers, const CResources& resources);
