#include "infrastructure/storage/record_image_paths.h"

#include "infrastructure/storage/file_access_exception.h"

namespace RecordImagePaths {

namespace {

// Identifiers come back from storage, so one must not be able to name a file elsewhere.
QString imagePath(const QString& directory, const QString& folder, const Uuid& id) {
    const QString& name = id.value();
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        throw FileAccessException(QStringLiteral("\"%1\" cannot name an image file").arg(name));
    return directory + QLatin1Char('/') + folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

}  // namespace

QString codeImage(const QString& directory, const Uuid& id) {
    return imagePath(directory, QStringLiteral("code_objects"), id);
}

QString productImage(const QString& directory, const Uuid& id) {
    return imagePath(directory, QStringLiteral("barcode_products"), id);
}

}  // namespace RecordImagePaths
