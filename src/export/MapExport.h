#pragma once

#include <QString>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "framework/core/DC.h"
#include "map/MapDrawing.h"
#include "map/MapPlacement.h"

class CDaltrixDoc;
class QIODevice;

enum class PictureFormat { Svg, Png, Pdf };

// The reference layers a picture shows under the map, and where it tells why
// it could not draw one; a picture that could not draw all its layers is not
// to be kept.
struct PictureLayers {
    std::span<const LayerDrawing> shown;
    std::vector<LayerReason>* errors = nullptr;
};

// The picture format of that name, in any case, such as "png" or "PDF"; none
// for a name that is no picture format's.
std::optional<PictureFormat> PictureFormatNamed(const QString& name);

// The map as the view draws it, placed on a surface of the given size: the
// selected object in red, all others in black, and with scaleBar the view's
// scale bar at the bottom left. One device unit is one pixel of the PNG, one
// unit of the SVG and one point of the PDF page, so the three show the same
// lines at the same coordinates. The layers lie under the map.

void WriteSvg(std::ostream& out, const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size, bool scaleBar,
              const PictureLayers& layers = {});

// On a white ground. False when the device could not take it all.
bool WritePng(QIODevice& device, const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size, bool scaleBar,
              const PictureLayers& layers = {});

// One page exactly the size of the map, at 72 device units per inch, on a white ground.
bool WritePdf(QIODevice& device, const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size, bool scaleBar,
              const PictureLayers& layers = {});

// The map in a picture format, as the writers above write it. False when the
// device could not take it all.
bool WriteMapPicture(QIODevice& device, PictureFormat format, const CDaltrixDoc& doc, const CMapPlacement& placement,
                     CSize size, bool scaleBar, const PictureLayers& layers = {});
