#pragma once

#include <QString>

// The exports offered for records.
enum class RecordShareFormat { image, csv, text };

namespace RecordShareFormats {
// "image", "csv", "text".
inline QString toString(RecordShareFormat format) {
    switch (format) {
    case RecordShareFormat::image:
        return QStringLiteral("image");
    case RecordShareFormat::csv:
        return QStringLiteral("csv");
    case RecordShareFormat::text:
        return QStringLiteral("text");
    }
    return {};
}
}  // namespace RecordShareFormats
