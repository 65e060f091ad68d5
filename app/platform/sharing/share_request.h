#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// What one share sheet offers: a text with an optional subject, or files by their paths; and the
// screen rectangle the sheet is anchored at, when there is one.
struct ShareRequest {
    std::optional<QString> text;
    std::optional<QString> subject;
    QStringList files;
    std::optional<QRectF> anchor;

    bool operator==(const ShareRequest&) const = default;
};
