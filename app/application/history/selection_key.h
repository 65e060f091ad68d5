#pragma once

#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"

// Names one listed record: its identifier and the store it comes from.
struct SelectionKey {
    Uuid id;
    CodeObjectDataSource dataSource;

    bool operator==(const SelectionKey&) const = default;
};
