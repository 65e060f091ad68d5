#pragma once

#include "domain/creation/forms/form_validator.h"

// The UPC check digit, when the number carries one.
class BarcodeUPCValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
