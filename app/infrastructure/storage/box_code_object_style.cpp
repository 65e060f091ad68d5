/*
 * Converts a code image's style to and from a stored record of four numbered fields: the
 * foreground and background colours, then two optional texts.
 */
#include "infrastructure/storage/box_code_object_style.h"

#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/stored_fields.h"

BoxCodeObjectStyle BoxCodeObjectStyle::fromCodeObjectStyle(const CodeObjectStyle& style) {
    return {style.foregroundColor(), style.backgroundColor(), style.firstText(), style.secondText()};
}

CodeObjectStyle BoxCodeObjectStyle::toCodeObjectStyle() const {
    return CodeObjectStyle(foreground, background, firstText, secondText);
}

void BoxCodeObjectStyle::write(BinaryWriter& writer) const {
    writer.writeByte(4);
    // Each colour is widened to qint64 before it is written. An opaque black such as 0xFF000000 is
    // therefore stored as the positive 4278190080 rather than as a negative 32-bit number.
    writer.writeField(0, static_cast<qint64>(foreground));
    writer.writeField(1, static_cast<qint64>(background));
    writer.writeField(2, firstText);
    writer.writeField(3, secondText);
}

BoxCodeObjectStyle BoxCodeObjectStyle::read(BinaryReader& reader) {
    const StoredFields fields(reader, QStringLiteral("BoxCodeObjectStyle"), 4);
    // Casting back to quint32 keeps only the low 32 bits of the stored number.
    return {static_cast<quint32>(fields.requiredNumber(0)), static_cast<quint32>(fields.requiredNumber(1)),
            fields.optionalText(2), fields.optionalText(3)};
}
