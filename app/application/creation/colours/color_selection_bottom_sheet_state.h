#pragma once

#include <QString>

#include <optional>

// What the colour sheet shows: the previewed payload and the two selected palette positions.
// The changed flags travel along but take no part in equality.
struct ColorSelectionBottomSheetState {
    std::optional<QString> message;
    int foregroundIndex = 0;
    int backgroundIndex = 0;
    bool backgroundChanged = false;
    bool foregroundChanged = false;

    bool operator==(const ColorSelectionBottomSheetState& other) const {
        return message == other.message && foregroundIndex == other.foregroundIndex &&
               backgroundIndex == other.backgroundIndex;
    }
    QString describe() const {
        return QStringLiteral("ColorSelectionBottomSheetState(message: %1, foregroundIndex: %2, backgroundIndex: %3, "
                              "backgroundChanged: %4, foregroundChanged: %5)")
            .arg(message.value_or(QStringLiteral("null")))
            .arg(foregroundIndex)
            .arg(backgroundIndex)
            .arg(backgroundChanged ? "true" : "false", foregroundChanged ? "true" : "false");
    }
};
