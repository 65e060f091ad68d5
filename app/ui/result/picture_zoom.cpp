/*
 * Keeps the picture's zoom as one QTransform that pinches change at once and double taps animate;
 * setTransform is the only writer, so the lock reaches every path.
 */
#include "ui/result/picture_zoom.h"

#include "ui/result/double_tap_zoom.h"

PictureZoom::PictureZoom(QObject* parent) : QObject(parent) {
    // The curve starts fast and slows into the target, with control points (0, 0) and (0.58, 1).
    QEasingCurve easeOut(QEasingCurve::BezierSpline);
    easeOut.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    animation_.setEasingCurve(easeOut);
    animation_.setDuration(animationMilliseconds);
    // The animated value is the fraction, from 0 to 1, between from_ and to_.
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Frames that arrive while locked are skipped, because the transform stays at the
        // identity.
        if (!lockZoom_)
            setTransform(DoubleTapZoom::interpolate(from_, to_, value.toDouble()));
    });
}

void PictureZoom::setLockZoom(bool lockZoom) {
    if (lockZoom_ == lockZoom)
        return;
    lockZoom_ = lockZoom;
    if (lockZoom_)
        setTransform(QTransform());
    Q_EMIT lockZoomChanged();
}

void PictureZoom::doubleTap(double x, double y) {
    // Stopping first lets a second tap during the animation start from the transform shown at that
    // moment.
    animation_.stop();
    from_ = transform_;
    to_ = DoubleTapZoom::target(transform_, QPointF(x, y));
    animation_.start();
}

void PictureZoom::pinchBy(double factor, double centreX, double centreY) {
    // A zero or negative factor would collapse or mirror the picture.
    if (factor <= 0)
        return;
    // The step keeps the centre fixed: factor 2 about (100, 100) moves (150, 100) to (200, 100).
    // The step is applied after the current transform, so the centre is in screen coordinates.
    QTransform step;
    step.translate(centreX, centreY);
    step.scale(factor, factor);
    step.translate(-centreX, -centreY);
    setTransform(transform_ * step);
}

void PictureZoom::reset() {
    animation_.stop();
    setTransform(QTransform());
}

void PictureZoom::setTransform(const QTransform& transform) {
    transform_ = lockZoom_ ? QTransform() : transform;
    Q_EMIT changed();
}
