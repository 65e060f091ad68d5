#pragma once

#include <QPointF>
#include <QTransform>

// The zoom of a picture on a double tap: out when zoomed in, else in about the tapped point.
namespace DoubleTapZoom {
inline constexpr double factor = 2.5;

// Identity when the current matrix's largest axis scale is not 1; else a scale of 2.5 after a
// translation by −1.5 times the tapped point, which keeps the tapped point in place.
QTransform target(const QTransform& current, QPointF tapped);
// The matrix at progress `t` (0 to 1) between two scale-and-translate matrices.
QTransform interpolate(const QTransform& from, const QTransform& to, double t);
}  // namespace DoubleTapZoom
