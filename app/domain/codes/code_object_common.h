#pragma once

#include "core/time/date_time.h"
#include "domain/codes/code_object_style.h"
#include "domain/codes/encoding_type.h"
#include "domain/codes/uuid.h"

#include <QString>

#include <optional>

// The named inputs that every record takes besides its payload and content fields.
// Absent style and dates take their defaults when the record is built.
struct CodeObjectCommon {
    Uuid id;
    EncodingType encodingType;
    std::optional<QString> customTitle = std::nullopt;
    std::optional<CodeObjectStyle> codeObjectStyle = std::nullopt;
    std::optional<DateTime> creationDate = std::nullopt;
    std::optional<DateTime> lastUpdateDate = std::nullopt;
    bool isFavorite = false;
};
