#pragma once

#include "infrastructure/storage/box.h"

#include <QString>

#include <memory>
#include <optional>

// One box as it was opened. A damaged file is set aside beside it under a dated name, never
// deleted, and an empty box takes its place; the other boxes are not touched.
struct OpenedBox {
    std::shared_ptr<Box> box;
    // What was wrong with the file and where it was kept, when it was set aside.
    std::optional<QString> setAside;

    // Opens the box; failures other than a damaged file throw BoxStoreException.
    static OpenedBox open(const QString& directory, const QString& name,
                          std::shared_ptr<const BoxAdapterRegistry> registry);
};
