#pragma once

#include "domain/scanner/read_code_response.h"

#include <QCoro/QCoroTask>

#include <memory>

class Barcode;

// Where the camera and the manual entry hand their codes: the scanner's state holder.
class ScannerHitReceiver {
public:
    virtual ~ScannerHitReceiver() = default;

    // Open, the page on top, and no earlier hit still being handled: a hit that finds it
    // otherwise is dropped.
    virtual bool takesCameraHits() const = 0;
    // Takes the frame lock at once; the task completes when the hit handed on after it has
    // been handled.
    virtual QCoro::Task<> lockUntilFrameProcessed() = 0;
    virtual void addDetectedCode(ReadCodeResponse hit) = 0;
    // An analysed frame held no code: whatever was before the camera has left it.
    virtual void addFrameWithoutCode() = 0;
    // A retail code typed by the user, already checked.
    virtual void addInsertedCode(std::shared_ptr<const Barcode> barcode) = 0;
};
