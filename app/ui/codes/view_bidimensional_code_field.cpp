/*
 * Lists a row's members in declaration order, with the type as text, and prefixes the struct's
 * name to them in its description.
 */
#include "ui/codes/view_bidimensional_code_field.h"

ValueList ViewBidimensionalCodeField::props() const {
    return {label, Value(values), copyable, fullWidth, FieldItemTypes::toString(type)};
}

QString ViewBidimensionalCodeField::describe() const {
    return QStringLiteral("ViewBidimensionalCodeField") + Value(props()).describe();
}
