#include "core/storage/aside_file_name.h"

#include <QDateTime>
#include <QFileInfo>

// Names a free file beside file for keeping it aside: file.reason-yyyyMMdd-HHmmss in UTC, then -2,
// -3 and so on while that name exists or is a symbolic link, a dangling one included.
QString asideFileName(const QString& file, const QString& reason) {
    const QString stem = file + QLatin1Char('.') + reason + QLatin1Char('-') +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QLatin1Char('-') + QString::number(n);
    return name;
}
