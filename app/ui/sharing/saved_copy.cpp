#include "ui/sharing/saved_copy.h"

#include "platform/files/file_name_sanitizer.h"

#include <QFile>
#include <QFileInfo>

namespace SavedCopy {

namespace {

// Enough for any folder a person keeps; it ends the search in one that cannot be written.
constexpr int maxNumber = 9999;

QString numbered(const QString& name, int number) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString suffix = QLatin1Char('_') + QString::number(number);
    return FileNameSanitizer::fit(stem, suffix + extension) + suffix + extension;
}

}  // namespace

QString copyInto(const QString& file, const QDir& folder, const QString& name) {
    for (int number = 0; number <= maxNumber; ++number) {
        const QString target = folder.filePath(number == 0 ? name : numbered(name, number));
        if (QFileInfo::exists(target))
            continue;
        if (QFile::copy(file, target))
            return target;
        // Taken by someone else meanwhile: try the next name; any other failure ends the save.
        if (!QFileInfo::exists(target))
            return {};
    }
    return {};
}

}  // namespace SavedCopy
