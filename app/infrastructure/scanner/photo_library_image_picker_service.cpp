#include "infrastructure/scanner/photo_library_image_picker_service.h"

#include "core/async/run_in_background.h"
#include "core/di/service_locator.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "pictures/picture_threads.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/photo_files.h"
#include "platform/files/regular_file_reader.h"

#include <QFileInfo>

namespace {

// A file that cannot be read holds no picture the app reads, but for one whose read failed.
MalformedImagePickerException refusal(const FileReadException& refused) {
    return MalformedImagePickerException(refused.message(), refused.cause() != FileReadException::Cause::failed);
}

// A file that grows between the check and the read is caught by the capped read.
void checkSize(qint64 size) {
    if (size <= 0)
        throw MalformedImagePickerException(QStringLiteral("the chosen picture has no bytes"));
    if (size > PhotoFiles::largestBytes)
        throw MalformedImagePickerException(
            QStringLiteral("the chosen picture is larger than %1 MB").arg(PhotoFiles::largestBytes / (1024 * 1024)));
}

// A name in a folder may lead to a pipe or a device: only a regular file is opened.
void checkRegular(const QString& path) {
    try {
        RegularFileReader::checkRegularOrAbsent(path);
    } catch (const FileReadException& refused) {
        throw refusal(refused);
    }
}

QByteArray readPicture(const QString& path) {
    checkRegular(path);
    checkSize(QFileInfo(path).size());
    std::optional<QByteArray> bytes;
    try {
        bytes = RegularFileReader::read(path, PhotoFiles::largestBytes + 1);
    } catch (const FileReadException& refused) {
        throw refusal(refused);
    }
    checkSize(bytes ? bytes->size() : 0);
    return *bytes;
}

}  // namespace

PhotoLibraryImagePickerService::PhotoLibraryImagePickerService()
    : picker_(ServiceLocator::instance().get<PhotoLibraryPicker>()) {}

QCoro::Task<std::optional<QString>> PhotoLibraryImagePickerService::pick() {
    try {
        co_return co_await picker_->pickImage();
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QByteArray>> PhotoLibraryImagePickerService::execute() {
    const auto path = co_await pick();
    if (!path)
        co_return std::nullopt;
    // Up to 50 MB from a disk that may be slow: not on the window's thread.
    auto reading = runInBackground(PictureThreads::picks(), [path = *path] { return readPicture(path); });
    co_return co_await std::move(reading);
}

QCoro::Task<std::optional<QString>> PhotoLibraryImagePickerService::executeWithPath() {
    const auto path = co_await pick();
    if (!path)
        co_return std::nullopt;
    // The caller reads the file; here only its kind and size are checked.
    checkRegular(*path);
    checkSize(QFileInfo(*path).size());
    co_return path;
}
