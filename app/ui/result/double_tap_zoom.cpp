/*
 * Computes the double-tap zoom matrix and each frame of its animation as plain scale-and-translate
 * matrices.
 */
#include "ui/result/double_tap_zoom.h"

#include <algorithm>
#include <cmath>

namespace DoubleTapZoom {

QTransform target(const QTransform& current, QPointF tapped) {
    const double scaleX = std::hypot(current.m11(), current.m12());
    const double scaleY = std::hypot(current.m21(), current.m22());
    // Any axis scale other than exactly 1 counts as zoomed in, so the target is the identity.
    if (std::max(scaleX, scaleY) != 1.0)
        return QTransform();
    // Example: a tap at (100, 40) gives a shift of (−150, −60). The point then maps to 2.5×100−150
    // = 100, so it stays put.
    const QPointF shift = -(factor - 1.0) * tapped;
    return QTransform(factor, 0, 0, factor, shift.x(), shift.y());
}

QTransform interpolate(const QTransform& from, const QTransform& to, double t) {
    // Each of the six affine components is mixed linearly: t = 0 gives from, t = 1 gives to, and
    // perspective terms are not carried over.
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QTransform(mix(from.m11(), to.m11()), mix(from.m12(), to.m12()), mix(from.m21(), to.m21()),
                      mix(from.m22(), to.m22()), mix(from.dx(), to.dx()), mix(from.dy(), to.dy()));
}

}  // namespace DoubleTapZoom
