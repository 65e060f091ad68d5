/*
 * Gives HistoryStatus its equality and its debug text. Equality first compares list lengths, then
 * each record pair, then the mode flags, the selection in order and the filter pointer. The
 * description spells out every field, with each selected key as identifier/store and the filters
 * as type, sort and search text.
 */
#include "application/history/history_status.h"

#include "ui/codes/view_code_object.h"

#include <QStringList>

namespace {

// Booleans are written as true or false so the description reads the same as the field values.
QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

bool HistoryStatus::operator==(const HistoryStatus& other) const {
    // Lists of different lengths differ before any record is looked at.
    if (records.size() != other.records.size())
        return false;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Pointers that are equal match without being dereferenced; different pointers are
        // compared by the records they point to.
        if (records[i] != other.records[i] && !(*records[i] == *other.records[i]))
            return false;
    }
    // The filters compare by pointer, so an equal query built anew counts as a change.
    return isSelectActive == other.isSelectActive && isSearchActive == other.isSearchActive &&
           dbIsEmpty == other.dbIsEmpty && storeUnreadable == other.storeUnreadable &&
           storeNoRoom == other.storeNoRoom &&
           selectedRecordsList == other.selectedRecordsList &&
           activeFilters == other.activeFilters;
}

QString HistoryStatus::description() const {
    QStringList shown;
    for (const auto& record : records)
        shown << record->description();
    QStringList keys;
    // Example: a key with identifier abc from some store shows as abc/ followed by that store's
    // name.
    for (const SelectionKey& key : selectedRecordsList)
        keys << key.id.value() + QLatin1Char('/') + CodeObjectDataSources::toString(key.dataSource);
    const QString filters = QStringLiteral("FilterData(%1, %2, %3)")
                                .arg(FilterTypesNames::storedText(activeFilters->filterType),
                                     CodeObjectSortTypes::storedText(activeFilters->sortType),
                                     activeFilters->searchText);
    return QStringLiteral("HistoryStatus(records: [") + shown.join(QStringLiteral(", ")) +
           QStringLiteral("], isSelectActive: ") + flag(isSelectActive) + QStringLiteral(", isSearchActive: ") +
           flag(isSearchActive) + QStringLiteral(", dbIsEmpty: ") + flag(dbIsEmpty) +
           QStringLiteral(", storeUnreadable: ") + flag(storeUnreadable) +
           QStringLiteral(", storeNoRoom: ") + flag(storeNoRoom) +
           QStringLiteral(", selectedRecordsList: [") + keys.join(QStringLiteral(", ")) +
           QStringLiteral("], activeFilters: ") + filters + QLatin1Char(')');
}
