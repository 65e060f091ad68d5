#pragma once

#include "platform/camera/resolution_preset.h"

#include <chrono>
#include <memory>

class ReaderCameraController;
class ScannerHitReceiver;

// How a camera widget is placed: whether it analyses frames, and for whom.
struct ReaderCameraWidgetParams {
    bool analyzeFrames = false;
    std::shared_ptr<ReaderCameraController> controller;
    std::chrono::milliseconds analysisPause{800};
    ResolutionPreset resolutionPreset = ResolutionPreset::high;
    // The scanner state holder that takes the hits; must outlive the widget. Only with analyzeFrames.
    ScannerHitReceiver* scanner = nullptr;
};
