#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// An e-mail read from a text: each list absent when the text names none.
struct EmailParsedResult {
    std::optional<QStringList> tos = std::nullopt;
    std::optional<QStringList> ccs = std::nullopt;
    std::optional<QStringList> bccs = std::nullopt;
    std::optional<QString> subject = std::nullopt;
    std::optional<QString> body = std::nullopt;
};
