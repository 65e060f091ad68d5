/*
 * Keeps each adapter in two maps, one by numeric type id for reading and one by C++ type for
 * writing. An unknown id while reading is treated as bad data and throws BoxReadException. A type
 * with no adapter while writing is treated as a programming error and throws std::logic_error.
 */
#include "infrastructure/storage/box_adapter_registry.h"

#include "infrastructure/storage/box_read_exception.h"
#include "infrastructure/storage/box_value_marker.h"

#include <stdexcept>
#include <string>

void BoxAdapterRegistry::registerAdapter(std::shared_ptr<const BoxAdapter> adapter) {
    const quint8 id = adapter->typeId();
    // Ids below firstRecordTypeId belong to value markers. A repeated id is refused before either
    // map changes, so an existing adapter is never replaced.
    if (id < firstRecordTypeId || byTypeId_.contains(id))
        throw std::logic_error("type id " + std::to_string(id) + " cannot be registered");
    byRecordType_.emplace(adapter->recordType(), adapter);
    byTypeId_.insert(id, std::move(adapter));
}

const BoxAdapter& BoxAdapterRegistry::forTypeId(quint8 typeId) const {
    const auto it = byTypeId_.constFind(typeId);
    if (it == byTypeId_.cend())
        throw BoxReadException(QStringLiteral("Unknown type id %1.").arg(typeId));
    return **it;
}

const BoxAdapter& BoxAdapterRegistry::forRecordType(std::type_index type) const {
    const auto it = byRecordType_.find(type);
    if (it == byRecordType_.end())
        throw std::logic_error(std::string("no adapter is registered for ") + type.name());
    return *it->second;
}
