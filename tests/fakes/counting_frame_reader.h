#pragma once

#include "core/async/completer.h"
#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"

#include <memory>
#include <stdexcept>

namespace test {

// The app's frame reader, counting the frames it is given and the answers it gives; one frame can
// be made to fail, answers can be held back after the frame was read, and a stop can be held
// back as while a read is still under way on the worker.
class CountingFrameReader : public ReadBarcodeFromCamera {
public:
    void startProcessing() override { reader_.startProcessing(); }
    QCoro::Task<> stopProcessing() override {
        co_await reader_.stopProcessing();
        if (const auto held = holdStop)
            co_await Completer::future(held);
    }
    QCoro::Task<std::optional<ReadCodeResponse>> processCameraImage(std::shared_ptr<const CameraImage> image) override {
        if (++frames == failingFrame)
            throw std::runtime_error("the detector failed");
        auto hit = co_await reader_.processCameraImage(std::move(image));
        ++read;
        if (const auto held = hold)
            co_await Completer::future(held);
        ++answered;
        co_return hit;
    }

    int frames = 0;
    int failingFrame = 0;
    int read = 0;
    int answered = 0;
    std::shared_ptr<Completer> hold;
    std::shared_ptr<Completer> holdStop;

private:
    MLKitReadBarcodeFromCamera reader_;
};

}  // namespace test
