#pragma once

#include <QString>

#include <optional>

// What the scanner screen shows of the camera and the batch; every state carries one.
struct ViewCameraStatus {
    struct Changes {
        std::optional<bool> flash = std::nullopt;
        std::optional<bool> isFlashAvailable = std::nullopt;
        std::optional<bool> batchMode = std::nullopt;
        std::optional<bool> cameraPermission = std::nullopt;
        std::optional<bool> cameraPermissionAsked = std::nullopt;
        std::optional<int> batchItemCount = std::nullopt;
    };

    bool flash = false;
    bool isFlashAvailable = false;
    bool batchMode = false;
    bool cameraPermission = false;
    bool cameraPermissionAsked = false;
    int batchItemCount = 0;

    // An absent change keeps its field.
    ViewCameraStatus copyWith(const Changes& changes) const;
    QString toString() const;

    bool operator==(const ViewCameraStatus& other) const = default;
};
