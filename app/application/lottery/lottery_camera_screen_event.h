/*
 * Lists the events the lottery camera state holder handles, joined in one variant that onEvent
 * dispatches by type; only the scan event carries data.
 */
#pragma once

#include <QString>

#include <variant>

// The bloc adds this to itself on the first loop turn after construction.
struct LotteryCameraScreenStartup {};
struct LotteryCameraScreenRecheckCameraPermission {};
struct LotteryCameraScreenToggleFlash {};
struct LotteryCameraScreenToggleHelp {};
struct LotteryCameraScreenTakePhotoFromGallery {};
struct LotteryCameraScreenCapturePhoto {};
struct LotteryCameraScreenHandleScan {
    QString imagePath;
    // The camera's own still picture, deleted once read; an imported photo is never touched.
    bool ownPicture = false;
};
struct LotteryCameraScreenEnterManualTicket {};

using LotteryCameraScreenEvent =
    std::variant<LotteryCameraScreenStartup, LotteryCameraScreenRecheckCameraPermission, LotteryCameraScreenToggleFlash,
                 LotteryCameraScreenToggleHelp, LotteryCameraScreenTakePhotoFromGallery,
                 LotteryCameraScreenCapturePhoto, LotteryCameraScreenHandleScan, LotteryCameraScreenEnterManualTicket>;
