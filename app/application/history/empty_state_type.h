#pragma once

#include "application/history/history_status.h"

// Which empty screen the history shows when its list is empty.
enum class EmptyStateType { general, scanned, created, favorites, search, unreadable, noRoom };

namespace EmptyStateTypes {

// A store not read: unreadable, as its records may exist, or noRoom when the disk had no room to
// open it; stores empty: general; else a search: search; else by the active filter.
EmptyStateType of(const HistoryStatus& status);
QString name(EmptyStateType type);

}  // namespace EmptyStateTypes
