#include "infrastructure/backend/json_answer.h"

#include <QJsonArray>
#include <QJsonDocument>

std::optional<QJsonValue> parseJsonAnswer(const QByteArray& body) {
    // Wrapped in a list so that a bare text or number parses too.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}
