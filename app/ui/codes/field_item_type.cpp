/*
 * Maps each field type to its lowercase name. A value outside the enum falls through the switch to
 * an empty string.
 */
#include "ui/codes/field_item_type.h"

QString FieldItemTypes::toString(FieldItemType type) {
    switch (type) {
    case FieldItemType::text:
        return QStringLiteral("text");
    case FieldItemType::phone:
        return QStringLiteral("phone");
    case FieldItemType::email:
        return QStringLiteral("email");
    case FieldItemType::url:
        return QStringLiteral("url");
    }
    return {};
}
