/*
 * Serves the history records to a QML list view. setStatus either patches the rows in place,
 * through the removals and insertions of changeRowsTo, or resets the model. During a patch,
 * rowCount, data and recordAt read records_ followed by the unconsumed tail of rest_, so each
 * begin/end pair matches the count it announces. The selection is a key set copied from each
 * status, so the selected role needs no list search.
 */
#include "ui/history/history_records_model.h"

#include "core/text/bidi_controls.h"
#include "infrastructure/storage/record_image_cache.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_code_object.h"
#include "ui/products/view_barcode_product.h"
#include "ui/utilities/bounded_text.h"

#include <QHash>

#include <utility>

namespace {

// A row's identity: the same record of the same store.
using RowKey = std::pair<QString, int>;

RowKey rowKey(const ViewCodeObject& record) {
    return {record.id().value(), static_cast<int>(record.dataSource())};
}

// Only filter, order and search text count; any other filter field may differ within the same
// query.
bool sameQuery(const FilterData& a, const FilterData& b) {
    return a.filterType == b.filterType && a.sortType == b.sortType && a.searchText == b.searchText;
}

}  // namespace

void HistoryRecordsModel::setStatus(const HistoryStatus& status) {
    // The set is replaced before any row signal, so rows reread during the change report the new
    // selection.
    selected_ = QSet<SelectionKey>(status.selectedRecordsList.cbegin(), status.selectedRecordsList.cend());
    const bool anotherQuery = !sameQuery(*status.activeFilters, listedQuery_);
    listedQuery_ = *status.activeFilters;
    // From or to no rows there is no current row to keep.
    const bool rowsKept = !records_.isEmpty() && !status.records.isEmpty() && changeRowsTo(status.records);
    if (rowsKept) {
        // The rows are the new ones; their favourites, texts and selection may have changed.
        records_ = status.records;
        // Every row is reported changed because nothing tells which rows differ. The list is
        // non-empty here, so the last index is valid.
        Q_EMIT dataChanged(index(0), index(static_cast<int>(records_.size()) - 1));
    } else {
        beginResetModel();
        records_ = status.records;
        endResetModel();
    }
    // Sent only after the rows are in place, so a handler sees the new list.
    if (anotherQuery)
        Q_EMIT anotherQueryListed(rowsKept);
}

bool HistoryRecordsModel::changeRowsTo(const ViewCodeObjectList& records) {
    QHash<RowKey, qsizetype> newRows;
    newRows.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        newRows.insert(rowKey(*records[i]), i);
    QList<bool> kept(records_.size(), false);
    QList<bool> added(records.size(), true);
    qsizetype lastKept = -1;
    // Each kept row must land after the previous kept one; otherwise the shared rows changed order
    // and the method returns before touching the model. Example: old [A,B,C,D] and new [B,X,D]
    // keep B at 0 and D at 2, so kept is [f,t,f,t] and added is [f,t,f].
    for (qsizetype i = 0; i < records_.size(); ++i) {
        const auto found = newRows.constFind(rowKey(*records_[i]));
        if (found == newRows.cend())
            continue;
        if (found.value() <= lastKept)
            return false;
        lastKept = found.value();
        kept[i] = true;
        added[lastKept] = false;
    }
    // Each run of rows leaves in its turn from the first: the rows before it are final, those after
    // it wait.
    rest_ = std::exchange(records_, {});
    restFrom_ = 0;
    for (qsizetype first = 0; first < rest_.size();) {
        qsizetype end = first;
        while (end < rest_.size() && !kept[end])
            ++end;
        if (first < end) {
            // At each loop start, restFrom_ equals first and records_ holds the kept rows so far,
            // so the run begins at view row records_.size(). In the example, [A] goes from row 0,
            // then [C] from row 1.
            const auto row = static_cast<int>(records_.size());
            beginRemoveRows({}, row, row + static_cast<int>(end - first) - 1);
            // Moving restFrom_ past the run between begin and end makes rowCount drop by exactly
            // the announced rows.
            restFrom_ = end;
            endRemoveRows();
        }
        if (end < rest_.size()) {
            records_.append(rest_[end]);
            restFrom_ = end + 1;
        }
        first = end + 1;
    }
    // What stays is the new list without its added rows: each run goes in where the new list has it.
    rest_ = std::exchange(records_, {});
    restFrom_ = 0;
    for (qsizetype first = 0; first < records.size();) {
        qsizetype end = first;
        while (end < records.size() && added[end])
            ++end;
        if (first < end) {
            // records_ holds exactly the first rows of the new list here, so position first is
            // also the view row. In the example, X goes in at row 1, after B.
            beginInsertRows({}, static_cast<int>(first), static_cast<int>(end - 1));
            records_.append(records.mid(first, end - first));
            endInsertRows();
        }
        if (end < records.size()) {
            // Kept rows take the new list's pointer, so after this loop records_ equals the new
            // list; the old pointers in rest_ are only counted.
            records_.append(records[end]);
            ++restFrom_;
        }
        first = end + 1;
    }
    rest_.clear();
    restFrom_ = 0;
    return true;
}

const std::shared_ptr<const ViewCodeObject>& HistoryRecordsModel::recordAt(qsizetype row) const {
    // Rows past records_ come from rest_'s unconsumed tail, which is empty outside a change.
    return row < records_.size() ? records_[row] : rest_[restFrom_ + row - records_.size()];
}

int HistoryRecordsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size() + rest_.size() - restFrom_);
}

bool HistoryRecordsModel::isSelected(const ViewCodeObject& record) const {
    return selected_.contains(SelectionKey{record.id(), record.dataSource()});
}

QVariant HistoryRecordsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ViewCodeObject& record = *recordAt(index.row());
    switch (role) {
    case IdRole:
        return record.id().value();
    case TitleRole: {
        // A barcode product with a name is titled by that name; any other record by its subtitle.
        const auto* product = dynamic_cast<const ViewBarcodeProduct*>(&record);
        return BoundedText::shown(product && product->productName() ? BidiControls::visible(*product->productName())
                                                                     : record.subtitle());
    }
    case DateRole:
        return record.creationDate().toQDateTime();
    case CreatedRole:
        return record.dataSource() == CodeObjectDataSource::created;
    case FavoriteRole:
        return record.isFavorite();
    case TypeIconRole:
        return TivoraIcons::iconName(record.icon());
    case ImageSourceRole: {
        // A scanned product shows its picture; its provider falls back to the code image.
        const auto provider = dynamic_cast<const ViewBarcodeProduct*>(&record) ? RecordImageCache::IOBarcodeProduct
                                                                               : RecordImageCache::IOCodeObject;
        const RecordImageCache& images = RecordImageCache::instance();
        // A URL is given only when the cache holds an image for that provider and id; otherwise
        // the URL is empty.
        return images.isStored(provider, record.id().value()) ? images.source(provider, record.id().value()) : QUrl();
    }
    case SelectedRole:
        return isSelected(record);
    default:
        return {};
    }
}

// The names by which the QML delegates read the roles.
QHash<int, QByteArray> HistoryRecordsModel::roleNames() const {
    return {{IdRole, "recordId"},         {TitleRole, "title"},       {DateRole, "date"},
            {CreatedRole, "created"},     {FavoriteRole, "favorite"}, {TypeIconRole, "typeIcon"},
            {ImageSourceRole, "imageSource"}, {SelectedRole, "selected"}};
}
