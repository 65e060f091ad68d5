#pragma once

#include "infrastructure/storage/box_adapter.h"

#include <QString>

class BinaryReader;
class BinaryWriter;

// A stored identifier. Its adapter is registered so that such a value reads back, but the stores
// keep identifiers as texts inside their records and never write one.
struct BoxUuid {
    QString value;

    void write(BinaryWriter& writer) const;
    static BoxUuid read(BinaryReader& reader);
};

using BoxUuidAdapter = RecordBoxAdapter<BoxUuid, 50>;
