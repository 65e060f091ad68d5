#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The text at a dotted path ("ab.att.url") of a notification's user information, walking one
// object level per component. A missing level, a level that is not an object or a value that
// is not text gives no value.
std::optional<QString> textAtPath(const QJsonObject& userInfo, const QString& dottedPath);
