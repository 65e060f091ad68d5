#pragma once

#include <QSortFilterProxyModel>

// The rows of a folder's list (FolderListModel) that are folders or regular files: a name that
// leads to a pipe, a socket or a device is left out, as opening it may wait for ever.
class RegularFilesFilter : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* folderModel READ sourceModel WRITE setFolderModel NOTIFY folderModelChanged)
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setFolderModel(QAbstractItemModel* model);

Q_SIGNALS:
    void folderModelChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int pathRole_ = -1;
    int folderRole_ = -1;
};
