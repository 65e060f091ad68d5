#pragma once

#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"

#include <QHash>

// Names one listed record: its identifier and the store it comes from.
struct SelectionKey {
    Uuid id;
    CodeObjectDataSource dataSource;

    bool operator==(const SelectionKey&) const = default;
};

inline size_t qHash(const SelectionKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.id.value(), static_cast<int>(key.dataSource));
}

