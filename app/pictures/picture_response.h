#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QRunnable>

#include <functional>

// An image for QML decoded on the picture threads, so that quitting does not wait for it without
// end. A decode called off as the app quits ends with an empty image, as one that fails does: the
// place shows its place-holder.
class PictureResponse : public QQuickImageResponse, public QRunnable {
public:
    // `decode` runs on a picture thread and gives the image, or an empty one.
    static PictureResponse* start(std::function<QImage()> decode);

    ~PictureResponse() override;

    void run() override;
    QQuickTextureFactory* textureFactory() const override;

private:
    explicit PictureResponse(std::function<QImage()> decode);

    std::function<QImage()> decode_;
    QImage image_;
};
