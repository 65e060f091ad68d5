#pragma once

#include "domain/codes/code_object.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/stored_code_types.h"

#include <memory>

// Rebuilds code records from their stored copies. A barcode comes back without its product: the
// scan repositories join it.
class CodeObjectFromBoxFactory {
public:
    explicit CodeObjectFromBoxFactory(StoredCodeTypes types = StoredCodeTypes::app()) : types_(std::move(types)) {}

    // Fails as the record type's constructor fails on its flat map.
    std::shared_ptr<const CodeObject> executeFromBoxCodeObject(const BoxCodeObject& stored) const;

    const StoredCodeTypes& types() const { return types_; }

private:
    StoredCodeTypes types_;
};
