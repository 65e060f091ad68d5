#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A text message read from a text.
struct SmsParsedResult {
    QStringList numbers;
    std::optional<QString> subject = std::nullopt;
    std::optional<QString> body = std::nullopt;
};
