#pragma once

#include "model/scenery/Geo.h"

// Distances and directions between two positions along the great circle of the
// reader's sphere, on which the arc from the equator to a pole is 10,000 km.

// The length of the shorter great-circle arc between the positions, in metres.
// It keeps its precision for legs of a few centimetres as for half the earth.
double GreatCircleMetres(GeoPosition from, GeoPosition to);

// The true bearing of the arc where it leaves the first position: degrees
// clockwise from north, from 0 up to but not including 360. A leg of no length,
// or one that leaves a pole, has the bearing 0.
double InitialBearingDegrees(GeoPosition from, GeoPosition to);
