#pragma once

#include <QString>

#include <optional>

// What the lottery camera shows of the torch, the help overlay and camera access.
struct ViewLotteryCameraStatus {
    struct Changes {
        std::optional<bool> flash = std::nullopt;
        std::optional<bool> isFlashAvailable = std::nullopt;
        std::optional<bool> isHelpEnabled = std::nullopt;
        std::optional<bool> cameraPermission = std::nullopt;
        std::optional<bool> cameraPermissionAsked = std::nullopt;
    };

    bool flash = false;
    bool isFlashAvailable = false;
    bool isHelpEnabled = false;
    bool cameraPermission = false;
    // The system prompt for camera access was made in this screen's life.
    bool cameraPermissionAsked = false;

    // An absent change keeps its field.
    ViewLotteryCameraStatus copyWith(const Changes& changes) const;
    QString toString() const;

    bool operator==(const ViewLotteryCameraStatus& other) const = default;
};
