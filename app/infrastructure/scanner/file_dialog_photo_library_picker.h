#pragma once

#include "domain/scanner/photo_library_picker.h"

// The photo library of a desktop: a picker over the app's window, starting in the user's
// Pictures folder (home without one) and listing image files only.
class FileDialogPhotoLibraryPicker : public PhotoLibraryPicker {
public:
    QCoro::Task<std::optional<QString>> pickImage() override;
};
