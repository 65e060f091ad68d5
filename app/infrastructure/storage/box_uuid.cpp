/*
 * Writes an identifier as a one-field record, a count of 1 and then its text under tag 0, and
 * reads that field back as required.
 */
#include "infrastructure/storage/box_uuid.h"

#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/stored_fields.h"

void BoxUuid::write(BinaryWriter& writer) const {
    writer.writeByte(1);
    writer.writeField(0, value);
}

BoxUuid BoxUuid::read(BinaryReader& reader) {
    const StoredFields fields(reader, QStringLiteral("BoxUuid"), 1);
    return BoxUuid{fields.requiredText(0)};
}
