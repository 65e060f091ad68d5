#pragma once

#include <QString>

// The export the user chose; its name goes into analytics.
enum class ShareFormats { image, csv, text };

namespace ShareFormatsNames {

inline QString name(ShareFormats format) {
    switch (format) {
    case ShareFormats::image:
        return QStringLiteral("image");
    case ShareFormats::csv:
        return QStringLiteral("csv");
    case ShareFormats::text:
        return QStringLiteral("text");
    }
    return {};
}

}  // namespace ShareFormatsNames
