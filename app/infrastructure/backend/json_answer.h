#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

// The JSON value of an answer body, of any kind (object, list, text, number, ...); none when
// the body is not JSON.
std::optional<QJsonValue> parseJsonAnswer(const QByteArray& body);
