#pragma once

#include <QPointF>

#include <cmath>

// A straight line across a linear symbol the way it reads, from about the outer edge of its first
// guard bar to that of its last, in a picture's coordinates (pixel (x, y) spans x to x + 1 and y
// to y + 1).
struct ScanLine {
    QPointF from;
    QPointF to;

    double length() const { return std::hypot(to.x() - from.x(), to.y() - from.y()); }
};
