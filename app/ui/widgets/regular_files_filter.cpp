/*
 * Filters a folder model down to folders and regular files, reading the path and folder flag
 * through roles looked up by name.
 */
#include "ui/widgets/regular_files_filter.h"

#include <QFile>

#include <sys/stat.h>

void RegularFilesFilter::setFolderModel(QAbstractItemModel* model) {
    if (model == sourceModel())
        return;
    // A missing role stays -1, whose data is invalid: the row then counts as no folder with an
    // empty path, and is dropped.
    pathRole_ = model ? model->roleNames().key("filePath", -1) : -1;
    folderRole_ = model ? model->roleNames().key("fileIsDir", -1) : -1;
    setSourceModel(model);
    Q_EMIT folderModelChanged();
}

bool RegularFilesFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (row.data(folderRole_).toBool())
        return true;
    // Looked at without opening it, following links.
    struct stat status {};
    return ::stat(QFile::encodeName(row.data(pathRole_).toString()).constData(), &status) == 0 &&
           S_ISREG(status.st_mode);
}
