#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QTransform>
#include <QVariantAnimation>

// The zoom of the shown picture: a scale and a translation that QML applies to the picture.
// A double tap animates to the target in 100 ms; with the zoom locked every change goes back to
// the identity.
class PictureZoom : public QObject {
    Q_OBJECT
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(double translateX READ translateX NOTIFY changed)
    Q_PROPERTY(double translateY READ translateY NOTIFY changed)
    Q_PROPERTY(bool lockZoom READ lockZoom WRITE setLockZoom NOTIFY lockZoomChanged)

public:
    static constexpr int animationMilliseconds = 100;

    explicit PictureZoom(QObject* parent = nullptr);

    double scale() const { return transform_.m11(); }
    double translateX() const { return transform_.dx(); }
    double translateY() const { return transform_.dy(); }
    const QTransform& transform() const { return transform_; }
    bool lockZoom() const { return lockZoom_; }
    void setLockZoom(bool lockZoom);

    // Zooms in about the point, or out when zoomed in.
    Q_INVOKABLE void doubleTap(double x, double y);
    // A pinch step: scales by the factor about the centre.
    Q_INVOKABLE void pinchBy(double factor, double centreX, double centreY);
    // Back to the identity at once.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();
    void lockZoomChanged();

private:
    void setTransform(const QTransform& transform);

    QTransform transform_;
    QTransform from_;
    QTransform to_;
    QVariantAnimation animation_;
    bool lockZoom_ = false;
};
