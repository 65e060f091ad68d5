#pragma once

#include <QByteArray>
#include <QList>

// A camera frame in one planar form: the luminance plane first, then, when the camera gives
// colour in 4:2:0, the two chroma planes of half width and half height. Each plane keeps the
// row length the camera gave it, padding included. Wholly inline: the multimedia feature library
// builds frames without linking the app.
class CameraFrame {
public:
    struct Plane {
        QByteArray bytes;
        int bytesPerRow = 0;
    };

    CameraFrame() = default;
    CameraFrame(int width, int height, QList<Plane> planes)
        : width_(width), height_(height), planes_(std::move(planes)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const QList<Plane>& planes() const { return planes_; }

private:
    int width_ = 0;
    int height_ = 0;
    QList<Plane> planes_;
};
