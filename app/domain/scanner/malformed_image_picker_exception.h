#pragma once

#include "core/errors/app_exception.h"

// The picture chosen from the photo library has no bytes, is too large or cannot be decoded, or
// its file cannot be read.
class MalformedImagePickerException : public AppException {
public:
    explicit MalformedImagePickerException(QString message = {}, bool noPicture = true)
        : AppException(std::move(message)), noPicture_(noPicture) {}

    // The file holds no picture the app reads (another kind, none at all, one that ends early or
    // is beyond the memory a picture may take), which no new try changes; false when reading the
    // file failed.
    bool noPicture() const { return noPicture_; }

private:
    bool noPicture_;
};
