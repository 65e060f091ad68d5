#pragma once

#include "domain/codes/uuid.h"

#include <QString>

// Where the image files of records lie below a folder: "code_objects" for code images and
// "barcode_products" for product pictures, each named by the record's identifier and ".png"
// whatever their format. An identifier that is no plain file name throws FileAccessException.
namespace RecordImagePaths {

QString codeImage(const QString& directory, const Uuid& id);
QString productImage(const QString& directory, const Uuid& id);

}  // namespace RecordImagePaths
