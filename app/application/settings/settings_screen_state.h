#pragma once

#include <QColor>
#include <QDebug>

// The scan preferences and the default colours of created codes, as the settings screen shows them.
struct SettingsScreenState {
    bool isVibrationActive = true;
    bool isSoundActive = true;
    bool isDuplicateEnabled = true;
    bool isRecordEnabled = true;
    QColor foregroundColor = QColor::fromRgba(0xFF000000);
    QColor backgroundColor = QColor::fromRgba(0xFFFFFFFF);

    bool operator==(const SettingsScreenState&) const = default;
};

QDebug operator<<(QDebug debug, const SettingsScreenState& state);
