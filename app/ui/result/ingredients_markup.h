#pragma once

#include <QString>

// Ingredient texts come from the backend with the allergens in "span" elements. Everything is
// escaped, so no other markup of the text takes effect (pictures, links, tables); only the span
// elements become bold. The result is styled text for QML.
namespace IngredientsMarkup {
QString toStyledText(const QString& ingredients);
}
