#pragma once

#include "map/MapDrawing.h"

// Draws the drawing's visible reference layers onto the device context, the
// first lowest: a vector layer's lines, outlines and points in a muted colour
// of its own, a raster resampled onto the surface with its opacity. The pen
// and the current position stay as they were.
void DrawLayers(CDC& dc, const MapDrawing& drawing);
