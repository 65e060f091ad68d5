#pragma once

#include "core/errors/app_exception.h"

// A product picture could not be taken over from the temporary folder.
class BarcodeProductImageReadingError : public AppException {
public:
    BarcodeProductImageReadingError() : AppException(QStringLiteral("The product picture could not be read")) {}
};
