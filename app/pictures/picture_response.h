#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QRunnable>

#include <atomic>
#include <functional>

// An image for QML decoded on the picture threads, so that quitting does not wait for it without
// end. A decode called off as the app quits ends with an empty image, as one that fails does: the
// place shows its place-holder. One no longer wanted (its image item gone, as a closed page's are)
// is called off: not decoded if it has not begun, and leaving its place if it waits for room.
class PictureResponse : public QQuickImageResponse, public QRunnable {
public:
    // `decode` runs on a picture thread and gives the image, or an empty one.
    static PictureResponse* start(std::function<QImage()> decode);

    ~PictureResponse() override;

    void run() override;
    QQuickTextureFactory* textureFactory() const override;
    void cancel() override;

private:
    explicit PictureResponse(std::function<QImage()> decode);

    std::function<QImage()> decode_;
    QImage image_;
    std::atomic<bool> calledOff_{false};
};
