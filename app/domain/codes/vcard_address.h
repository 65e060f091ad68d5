#pragma once

#include "core/values/value.h"

#include <QString>

#include <optional>

// A postal address of a vCard with its kind; the kind is kept, never written.
class VCardAddress {
public:
    std::optional<QString> street = std::nullopt;
    std::optional<QString> type = std::nullopt;
    std::optional<QString> zipCode = std::nullopt;
    std::optional<QString> city = std::nullopt;
    std::optional<QString> state = std::nullopt;
    std::optional<QString> country = std::nullopt;

    // Street, zip code, city, state and country, the absent and empty ones left out, joined by ", ".
    QString toReadableString() const;

    ValueMap serializeFields() const;
    static VCardAddress fromFields(const ValueMap& fields);
};
