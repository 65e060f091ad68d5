#pragma once

#include "core/errors/app_exception.h"

// The picture chosen from the photo library has no bytes, is too large or cannot be decoded.
class MalformedImagePickerException : public AppException {
public:
    using AppException::AppException;
};
