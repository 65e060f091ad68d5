#include "platform/camera/camera_picture_folder.h"

#include <QDir>
#include <QStandardPaths>

QString cameraPictureFolder() {
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("camera"));
    QDir().mkpath(folder);
    return folder;
}
