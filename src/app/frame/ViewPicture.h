#pragma once

#include <QString>
#include <optional>

#include "framework/core/DC.h"
#include "map/MapPlacement.h"

class CDaltrixDoc;
struct CResources;

// Saves the map as the window shows it, placed and sized as there, with the
// selection and the scale bar, through the writers daltrix-render uses: a PNG, SVG or
// PDF file as the name's extension says. The file appears only once it is
// written whole. A name without one of those extensions, and the document's own
// file (under any name or link), are refused. Gives why nothing was saved, or
// none once the picture is there.
std::optional<QString> SaveViewPicture(const QString& path, const CDaltrixDoc& doc, const CMapPlacement& placement,
                                       CSize size, const CResources& resources);
