#pragma once

#include <QString>

namespace BoundedText {

// Text longer than this is laid out only in its first part: laying out megabytes freezes a screen.
inline constexpr qsizetype maxShownCharacters = 2000;

// The text, or its first part followed by an ellipsis when it is longer than `maxShownCharacters`.
QString shown(const QString& text);

}  // namespace BoundedText
