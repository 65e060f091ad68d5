#pragma once

#include "application/history/history_status.h"

#include <QAbstractListModel>

// The history's rows as a list view reads them: each row's texts, image and flags.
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

    ViewCodeObjectList records_;
    QList<SelectionKey> selected_;
};
