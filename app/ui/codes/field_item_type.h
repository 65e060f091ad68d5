#pragma once

#include <QString>

// How a value of a result row reacts to a tap.
enum class FieldItemType { text, phone, email, url };

namespace FieldItemTypes {
QString toString(FieldItemType type);
}  // namespace FieldItemTypes
