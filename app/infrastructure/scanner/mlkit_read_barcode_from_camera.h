#pragma once

#include "domain/scanner/read_barcode_from_camera.h"

#include <memory>

// Reads the scan band of camera frames with the app's code detector on a background worker, so
// that the window goes on while a frame is read. One frame is read at a time: a frame given
// meanwhile waits, and a newer one takes its place (the older one gets no hit). Answers come back
// on the caller's thread in the order the frames were read. Stopping drops the hit of the frame
// being read and waits until its reading has ended.
class MLKitReadBarcodeFromCamera : public ReadBarcodeFromCamera {
public:
    MLKitReadBarcodeFromCamera();
    ~MLKitReadBarcodeFromCamera() override;

    void startProcessing() override;
    QCoro::Task<> stopProcessing() override;
    QCoro::Task<std::optional<ReadCodeResponse>> processCameraImage(std::shared_ptr<const CameraImage> image) override;

private:
    struct Frames;

    // Shared with the reads under way, which may end after the reader is gone.
    std::shared_ptr<Frames> frames_;
};
