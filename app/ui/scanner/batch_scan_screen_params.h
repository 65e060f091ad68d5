#pragma once

#include <QMetaType>

#include <functional>

// The argument of the batch list: what the scanner does when the list changed and once the batch
// was saved.
struct BatchScanScreenParams {
    std::function<void()> onItemsChanged = nullptr;
    std::function<void()> onItemsSaved = nullptr;
};

Q_DECLARE_METATYPE(BatchScanScreenParams)
