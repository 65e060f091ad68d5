/*
 * Chooses which empty screen the history shows from its status, and gives each choice a name. The
 * checks run in a fixed order: store readability, then emptiness, then search text, then the
 * filter. The first condition that matches wins.
 */
#include "application/history/empty_state_type.h"

namespace EmptyStateTypes {

EmptyStateType of(const HistoryStatus& status) {
    // An unreadable store outranks everything else. Empty stores outrank a search, so an empty
    // history with search text "x" still shows general.
    if (status.storeUnreadable)
        return status.storeNoRoom ? EmptyStateType::noRoom : EmptyStateType::unreadable;
    if (status.dbIsEmpty)
        return EmptyStateType::general;
    // activeFilters is dereferenced here, so it must be set whenever both stores were read.
    if (!status.activeFilters->searchText.isEmpty())
        return EmptyStateType::search;
    switch (status.activeFilters->filterType) {
    case FilterTypes::all:
        return EmptyStateType::general;
    case FilterTypes::scanned:
        return EmptyStateType::scanned;
    case FilterTypes::created:
        return EmptyStateType::created;
    case FilterTypes::favorites:
        return EmptyStateType::favorites;
    }
    return EmptyStateType::general;
}

QString name(EmptyStateType type) {
    switch (type) {
    case EmptyStateType::general:
        return QStringLiteral("general");
    case EmptyStateType::scanned:
        return QStringLiteral("scanned");
    case EmptyStateType::created:
        return QStringLiteral("created");
    case EmptyStateType::favorites:
        return QStringLiteral("favorites");
    case EmptyStateType::search:
        return QStringLiteral("search");
    case EmptyStateType::unreadable:
        return QStringLiteral("unreadable");
    case EmptyStateType::noRoom:
        return QStringLiteral("noRoom");
    }
    return {};
}

}  // namespace EmptyStateTypes
