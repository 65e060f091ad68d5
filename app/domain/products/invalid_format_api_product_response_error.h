#pragma once

#include "core/errors/app_exception.h"
#include "domain/codes/barcode.h"

#include <memory>

// The product lookup answered in a form it does not know.
class InvalidFormatApiProductResponseError : public AppException {
public:
    explicit InvalidFormatApiProductResponseError(std::shared_ptr<const Barcode> barcode)
        : AppException(QStringLiteral("InvalidFormatApiProductResponseError: ") + barcode->message()),
          barcode_(std::move(barcode)) {}

    const std::shared_ptr<const Barcode>& barcode() const { return barcode_; }

private:
    std::shared_ptr<const Barcode> barcode_;
};
