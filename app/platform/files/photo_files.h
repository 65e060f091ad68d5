#pragma once

#include "platform/files/regular_file_reader.h"

#include <QFile>

#include <memory>

// The files of the user's own pictures, however they come in: a photo picked for import or as a
// ticket, the photo library's thumbnails, the image-file camera's files. No photo a phone takes
// is this large: a larger file is refused before any of it is read.
struct PhotoFiles {
    static constexpr qint64 largestBytes = 50 * 1024 * 1024;

    // The file opened for reading as RegularFileReader::open opens it, refused when larger.
    static std::unique_ptr<QFile> open(const QString& path) { return RegularFileReader::open(path, largestBytes); }
};
