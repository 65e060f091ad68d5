#include "ui/utilities/bounded_text.h"

namespace BoundedText {

QString shown(const QString& text) {
    if (text.size() <= maxShownCharacters)
        return text;
    qsizetype end = maxShownCharacters;
    // A character outside the basic plane is not cut in half.
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

}  // namespace BoundedText
