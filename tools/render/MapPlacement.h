#pragma once

#include "DC.h"

class CDaltrixDoc;

// The placement of the map on the drawing surface, as the view holds it: the
// position of the top-left pixel, the ground distance of one pixel, the size.
struct MapPlacement {
    double originLat;
    double originLon;
    double metresPerPixel;
    CSize size;
};

// A click in select mode at the pixel (x, y): the pixel's ground position, as the
// view converts it, selects the nearest drawing.
void SelectAt(CDaltrixDoc& doc, const MapPlacement& placement, int x, int y);
