#pragma once

#include "domain/backend/malformed_answer.h"
#include "domain/codes/barcode.h"

#include <memory>

// The product lookup answered in a form it does not know.
class InvalidFormatApiProductResponseError : public MalformedAnswer {
public:
    explicit InvalidFormatApiProductResponseError(std::shared_ptr<const Barcode> barcode)
        : MalformedAnswer(QStringLiteral("InvalidFormatApiProductResponseError: ") + barcode->message()),
          barcode_(std::move(barcode)) {}

    const std::shared_ptr<const Barcode>& barcode() const { return barcode_; }

private:
    std::shared_ptr<const Barcode> barcode_;
};
