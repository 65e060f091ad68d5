#pragma once

#include "application/history/history_status.h"

#include <QAbstractListModel>
#include <QSet>

// The history's rows as a list view reads them: each row's texts, image and flags. A new list
// that keeps the rows it shares with the old one in the same order (a search narrowed or widened, a
// filter changed) removes and inserts only the rows that differ, so that the view keeps its current
// row; a new order resets the rows. The list of another query is announced, so that the view shows
// it from its first row; a favourite or a delete leaves the view where it was. A change costs time
// in proportion to the rows, however many runs of them come and go.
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

Q_SIGNALS:
    // The rows are now those of another search, filter or order; `rowsKept`: the rows both lists
    // hold kept their order, and the view its current row.
    void anotherQueryListed(bool rowsKept);

private:
    bool isSelected(const ViewCodeObject& record) const;
    // Turns the rows into the new ones by removals and insertions; false, with nothing changed,
    // when the rows both lists hold are in another order.
    bool changeRowsTo(const ViewCodeObjectList& records);
    const std::shared_ptr<const ViewCodeObject>& recordAt(qsizetype row) const;

    // The rows; while they change, the first of them, the others waiting in `rest_` from
    // `restFrom_` on, so that each row is moved once whatever the number of runs.
    ViewCodeObjectList records_;
    ViewCodeObjectList rest_;
    qsizetype restFrom_ = 0;
    QSet<SelectionKey> selected_;
    FilterData listedQuery_;
};
