#include "infrastructure/scanner/photo_library_image_picker_service.h"

#include "core/di/service_locator.h"
#include "domain/scanner/malformed_image_picker_exception.h"

#include <QFile>

namespace {

QByteArray readPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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
    QByteArray bytes = readPicture(*path);
    if (bytes.isEmpty())
        throw MalformedImagePickerException(QStringLiteral("the chosen picture has no bytes"));
    co_return bytes;
}

QCoro::Task<std::optional<QString>> PhotoLibraryImagePickerService::executeWithPath() {
    const auto path = co_await pick();
    if (!path)
        co_return std::nullopt;
    if (readPicture(*path).isEmpty())
        throw MalformedImagePickerException(QStringLiteral("the chosen picture has no bytes"));
    co_return path;
}
