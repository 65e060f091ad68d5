#pragma once

#include "domain/scanner/image_picker_service.h"
#include "domain/scanner/photo_library_picker.h"

#include <memory>

// One picture from the photo library through the system's picker. A failing picker counts as
// a cancelled one.
class PhotoLibraryImagePickerService : public ImagePickerService {
public:
    PhotoLibraryImagePickerService();

    QCoro::Task<std::optional<QByteArray>> execute() override;
    QCoro::Task<std::optional<QString>> executeWithPath() override;

private:
    QCoro::Task<std::optional<QString>> pick();

    std::shared_ptr<PhotoLibraryPicker> picker_;
};
