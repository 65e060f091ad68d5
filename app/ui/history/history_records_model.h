#pragma once

#include "application/history/history_status.h"

#include <QAbstractListModel>

// The history's rows as a list view reads them: each row's texts, image and flags. A new list
// that keeps the rows it shares with the old one in the same order (a search narrowed or widened, a
// filter changed) removes and inserts only the rows that differ, so that the view keeps its current
// row and its scroll; a new order resets the rows.
class HistoryRecordsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        DateRole,
        CreatedRole,
        FavoriteRole,
        TypeIconRole,
        ImageSourceRole,
        SelectedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setStatus(const HistoryStatus& status);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    bool isSelected(const ViewCodeObject& record) const;
    // Turns the rows into the new ones by removals and insertions; false, with nothing changed,
    // when the rows both lists hold are in another order.
    bool changeRowsTo(const ViewCodeObjectList& records);

    ViewCodeObjectList records_;
    QList<SelectionKey> selected_;
};
