#pragma once

#include <QString>

// Whether the shown record is a favourite.
struct ResultScreenState {
    bool isFavorite = false;

    bool operator==(const ResultScreenState& other) const = default;
    QString describe() const {
        return QStringLiteral("ResultScreenState(isFavorite: %1)").arg(isFavorite ? "true" : "false");
    }
};
