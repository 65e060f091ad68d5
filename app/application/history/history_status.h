#pragma once

#include "application/history/filter_data.h"
#include "application/history/selection_key.h"

#include <QList>
#include <QString>

#include <memory>

class ViewCodeObject;

using ViewCodeObjectList = QList<std::shared_ptr<const ViewCodeObject>>;

// What the history shows: the filtered and sorted records, the modes, the selection in the order
// it was made, and the query that produced the list.
struct HistoryStatus {
    ViewCodeObjectList records = {};
    bool isSelectActive = false;
    bool isSearchActive = false;
    bool dbIsEmpty = false;
    // A store could not be read at the last load: the list may lack its records.
    bool storeUnreadable = false;
    // Every store not read at the last load failed because the disk had no room to open it.
    bool storeNoRoom = false;
    QList<SelectionKey> selectedRecordsList = {};
    FilterDataPtr activeFilters = FilterData::defaults();

    // Records element by element by value, the query by identity.
    bool operator==(const HistoryStatus& other) const;
    QString description() const;
};
