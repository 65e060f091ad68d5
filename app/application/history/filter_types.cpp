/*
 * Maps each filter to the text kept in preferences, and maps that text back to a filter.
 */
#include "application/history/filter_types.h"

namespace FilterTypesNames {

QString storedText(FilterTypes type) {
    switch (type) {
    case FilterTypes::all:
        return QStringLiteral("filter_all");
    case FilterTypes::scanned:
        return QStringLiteral("filter_scanned");
    case FilterTypes::created:
        return QStringLiteral("filter_created");
    case FilterTypes::favorites:
        return QStringLiteral("filter_favorites");
    }
    return {};
}

// Scans values in order. Text that no filter writes falls back to all, so unknown stored text
// never fails.
FilterTypes fromStoredText(const QString& text) {
    for (FilterTypes type : values) {
        if (storedText(type) == text)
            return type;
    }
    return FilterTypes::all;
}

}  // namespace FilterTypesNames
