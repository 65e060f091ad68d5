#pragma once

#include "core/errors/app_exception.h"

// The picture chosen from the photo library has no bytes.
class MalformedImagePickerException : public AppException {
public:
    using AppException::AppException;
};
