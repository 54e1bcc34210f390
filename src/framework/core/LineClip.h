#pragma once

struct ClipRect {
    double left;
    double top;
    double right;
    double bottom;
};

// Clips the line (x1, y1)-(x2, y2) to the rectangle, in double arithmetic, and
// moves its ends onto the rectangle's edges where it crosses them. Returns false
// when nothing of the line lies in the rectangle or an end is not finite. Ends
// inside the rectangle are left exactly as they were.
bool ClipLine(double& x1, double& y1, double& x2, double& y2, const ClipRect& rect);
