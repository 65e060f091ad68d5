#pragma once

#include "domain/codes/code_symbologies.h"

#include <QString>

#include <memory>
#include <variant>

class Barcode;

// What the camera, the manual entry and the bloc itself produce.
struct CameraScreenStartup {};
struct CameraScreenRecheckCameraPermission {};
struct CameraScreenDetectedCode {
    QString text;
    CodeSymbologies symbology;
};
struct CameraScreenCodeInserted {
    std::shared_ptr<const Barcode> barcode;
};
using CameraScreenAutomaticEvent = std::variant<CameraScreenStartup, CameraScreenRecheckCameraPermission,
                                                CameraScreenDetectedCode, CameraScreenCodeInserted>;

// What the user asks for, and the continuation of each hit.
struct CameraScreenContinueScan {};
struct CameraScreenContinue {};
struct CameraScreenToggleFlash {};
struct CameraScreenToggleBatchMode {};
struct CameraScreenRefreshBatch {};
struct CameraScreenReset {};
struct CameraScreenTakePhotoFromGallery {};
using CameraScreenUserEvent =
    std::variant<CameraScreenContinueScan, CameraScreenContinue, CameraScreenToggleFlash, CameraScreenToggleBatchMode,
                 CameraScreenRefreshBatch, CameraScreenReset, CameraScreenTakePhotoFromGallery>;
