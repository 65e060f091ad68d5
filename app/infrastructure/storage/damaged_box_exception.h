#pragma once

#include "infrastructure/storage/box_store_exception.h"

// A box's file is not a database SQLite can read, or its pages fail the integrity check.
class DamagedBoxException : public BoxStoreException {
public:
    using BoxStoreException::BoxStoreException;
};
