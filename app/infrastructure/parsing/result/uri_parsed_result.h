#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A link read from a text, with the title that came with it.
struct UriParsedResult {
    // Trims the link and puts "http://" in front when it has no scheme: no ":" at all, or a first
    // ":" followed by a port number.
    static UriParsedResult make(QStringView uri, std::optional<QString> title = std::nullopt);

    QString uri;
    std::optional<QString> title = std::nullopt;
};
