#pragma once

#include "core/values/value.h"

#include <QString>

#include <optional>

// An e-mail address of a vCard with its kind; the kind is kept, never written.
class VCardEmail {
public:
    std::optional<QString> address = std::nullopt;
    std::optional<QString> type = std::nullopt;

    ValueMap serializeFields() const;
    static VCardEmail fromFields(const ValueMap& fields);
};
