#pragma once

#include "core/time/date_time.h"
#include "domain/codes/uuid.h"

#include <QString>

#include <optional>

// The fields that every product has. Absent dates take the current time when the product is built.
struct ProductCommon {
    Uuid id;
    QString code;
    std::optional<QString> productName = std::nullopt;
    std::optional<QString> categoryId = std::nullopt;
    std::optional<QString> categoryName = std::nullopt;
    std::optional<QString> issuingCountry = std::nullopt;
    std::optional<QString> brand = std::nullopt;
    std::optional<DateTime> creationDate = std::nullopt;
    std::optional<DateTime> lastUpdateDate = std::nullopt;
};
