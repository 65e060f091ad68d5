/*
 * Names a record's type number or a plain value's kind, for messages.
 */
#include "infrastructure/storage/stored_value.h"

QString StoredValue::describeKind() const {
    if (isRecord())
        return QStringLiteral("record of type %1").arg(typeId_);
    return Value::kindName(value_.kind());
}
