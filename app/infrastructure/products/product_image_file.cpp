/*
 * Writes a product picture in one step. The folder is created first; then QSaveFile writes to a
 * temporary file and replaces the target only on commit, so a failed write leaves any earlier
 * picture as it was.
 */
#include "infrastructure/products/product_image_file.h"

#include "core/errors/app_exception.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

class ProductImageWriteException : public AppException {
public:
    using AppException::AppException;
};

}  // namespace

ProductImageFile::ProductImageFile(const QString& temporaryDirectory, const Uuid& id)
    : path_(QDir(temporaryDirectory).filePath(QStringLiteral("barcode_products/") + id.value() + QStringLiteral(".png"))) {}

void ProductImageFile::write(const QByteArray& bytes) const {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        throw ProductImageWriteException(QStringLiteral("Could not create the folder of ") + path_);
    QSaveFile file(path_);
    // A write that stores fewer bytes than given counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ProductImageWriteException(QStringLiteral("Could not write ") + path_);
}
