#pragma once

#include "infrastructure/storage/box_adapter.h"

#include <QHash>

#include <memory>
#include <typeindex>
#include <unordered_map>

// The adapters of one store, found by type id when reading and by record type when writing.
class BoxAdapterRegistry {
public:
    // Refuses a type id that is taken or that a built-in value marker uses.
    void registerAdapter(std::shared_ptr<const BoxAdapter> adapter);

    // Throws BoxReadException for an id that no adapter has.
    const BoxAdapter& forTypeId(quint8 typeId) const;
    // Throws std::logic_error for a type that has no adapter.
    const BoxAdapter& forRecordType(std::type_index type) const;

private:
    QHash<quint8, std::shared_ptr<const BoxAdapter>> byTypeId_;
    std::unordered_map<std::type_index, std::shared_ptr<const BoxAdapter>> byRecordType_;
};
