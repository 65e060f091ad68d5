#pragma once

#include "core/values/value.h"

#include <QString>

#include <optional>

// A phone number of a vCard with its kind ("CELL", "WORK", ...); the kind is kept, never written.
class VCardPhone {
public:
    std::optional<QString> number = std::nullopt;
    std::optional<QString> type = std::nullopt;

    ValueMap serializeFields() const;
    static VCardPhone fromFields(const ValueMap& fields);
};
