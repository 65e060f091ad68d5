#include "ui/history/history_records_model.h"

#include "core/text/bidi_controls.h"
#include "infrastructure/storage/record_image_cache.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_code_object.h"
#include "ui/products/view_barcode_product.h"
#include "ui/utilities/bounded_text.h"

void HistoryRecordsModel::setStatus(const HistoryStatus& status) {
    bool sameRows = status.records.size() == records_.size();
    for (qsizetype i = 0; sameRows && i < records_.size(); ++i)
        sameRows = records_[i]->id() == status.records[i]->id() &&
                   records_[i]->dataSource() == status.records[i]->dataSource();
    if (!sameRows) {
        beginResetModel();
        records_ = status.records;
        selected_ = status.selectedRecordsList;
        endResetModel();
        return;
    }
    // The same rows in the same order: a favourite or the selection changed, and the rows stay put.
    records_ = status.records;
    selected_ = status.selectedRecordsList;
    if (!records_.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(records_.size()) - 1));
}

int HistoryRecordsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

bool HistoryRecordsModel::isSelected(const ViewCodeObject& record) const {
    return selected_.contains(SelectionKey{record.id(), record.dataSource()});
}

QVariant HistoryRecordsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= records_.size())
        return {};
    const ViewCodeObject& record = *records_[index.row()];
    switch (role) {
    case IdRole:
        return record.id().value();
    case TitleRole: {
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
        return images.isStored(provider, record.id().value()) ? images.source(provider, record.id().value()) : QUrl();
    }
    case SelectedRole:
        return isSelected(record);
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryRecordsModel::roleNames() const {
    return {{IdRole, "recordId"},         {TitleRole, "title"},       {DateRole, "date"},
            {CreatedRole, "created"},     {FavoriteRole, "favorite"}, {TypeIconRole, "typeIcon"},
            {ImageSourceRole, "imageSource"}, {SelectedRole, "selected"}};
}
