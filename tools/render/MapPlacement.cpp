/*
 * Turns a clicked pixel into a ground position and has the document select what lies nearest to
 * it.
 */
#include "MapPlacement.h"

#include "DaltrixDoc.h"
#include "Geo.h"

void SelectAt(CDaltrixDoc& doc, const MapPlacement& placement, int x, int y)
{
    double lat, lon;
    // Rows grow southwards while the offset counts metres north, hence the minus: row 3 at 250
    // metres per pixel gives -750.
    OffsetToGeo(placement.originLat, placement.originLon, -y * placement.metresPerPixel, x * placement.metresPerPixel,
                lat, lon);
    doc.SelectNearest(lat, lon);
}
