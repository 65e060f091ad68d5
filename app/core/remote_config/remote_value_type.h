#pragma once

#include "core/values/value.h"

#include <QString>

// The type a remote value is read as, and whether a fetched value can be read so. Values come as
// JSON values or, as the service sends them, as texts: a truth value is true or false, the number
// 0 or 1, or one of these as a text; a whole number is one, or a text of one; a text is a text.
enum class RemoteValueType { truth, wholeNumber, text };

namespace RemoteValueTypes {

bool readsAs(const Value& value, RemoteValueType type);
QString name(RemoteValueType type);

// The value read as the type; each expects a value that reads as it.
bool toBool(const Value& value);
qint64 toInt(const Value& value);
QString toText(const Value& value);

}  // namespace RemoteValueTypes
