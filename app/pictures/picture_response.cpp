#include "pictures/picture_response.h"

#include "core/async/thread_hand_over.h"
#include "pictures/decode_reservation.h"
#include "pictures/picture_threads.h"

#include <QThreadPool>

PictureResponse* PictureResponse::start(std::function<QImage()> decode) {
    auto* response = new PictureResponse(std::move(decode));
    PictureThreads::pool().start(response);
    return response;
}

PictureResponse::PictureResponse(std::function<QImage()> decode) : decode_(std::move(decode)) {
    setAutoDelete(false);
    // Started on a picture thread next; then read and freed on the pixmap reader's thread.
    ThreadHandOver::give(this);
}

PictureResponse::~PictureResponse() {
    ThreadHandOver::take(this);
}

void PictureResponse::run() {
    ThreadHandOver::take(this);
    if (!PictureThreads::finishing() && !calledOff_) {
        DecodeReservation::watch(&calledOff_);
        try {
            image_ = decode_();
        } catch (const DecodeReservation::CalledOff&) {
            // Left its place in the queue: nobody shows it.
        }
        DecodeReservation::watch(nullptr);
    }
    ThreadHandOver::give(this);
    Q_EMIT finished();
}

QQuickTextureFactory* PictureResponse::textureFactory() const {
    ThreadHandOver::take(this);
    return QQuickTextureFactory::textureFactoryForImage(image_);
}

void PictureResponse::cancel() {
    // Called on the pixmap reader's thread; the response still ends with finished(), which Qt
    // awaits to free it.
    calledOff_ = true;
    DecodeReservation::wakeWaiting();
}
