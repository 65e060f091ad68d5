#pragma once

#include "domain/scanner/photo_library_picker.h"

// The photo library of a desktop: an open-file dialog over the app's window, starting in the
// user's Pictures folder and showing image files.
class FileDialogPhotoLibraryPicker : public PhotoLibraryPicker {
public:
    QCoro::Task<std::optional<QString>> pickImage() override;
};
