#pragma once

#include "domain/codes/uuid.h"

#include <QByteArray>
#include <QString>

// The product picture of a barcode record in the temporary directory:
// "<temporary>/barcode_products/<id>.png", whatever the picture's real format.
class ProductImageFile {
public:
    ProductImageFile(const QString& temporaryDirectory, const Uuid& id);


    const QString& path() const { return path_; }
    // Creates the folders and replaces the file's content. Throws when it cannot.
    void write(const QByteArray& bytes) const;

private:
    QString path_;
};
