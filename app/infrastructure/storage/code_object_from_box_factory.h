#pragma once

#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/stored_code_types.h"

#include <memory>

class CodeObject;

// Rebuilds code records from their stored copies, by their stored type name; a name that no record
// type is stored under comes back as a text record. A barcode comes back without its product: the
// scan repositories join it.
class CodeObjectFromBoxFactory {
public:
    // Fails as the record type's constructor fails on its flat map.
    std::shared_ptr<const CodeObject> executeFromBoxCodeObject(const BoxCodeObject& stored) const;

private:
    QHash<QString, CodeObjectFromFields> types_ = storedCodeTypes();
};
