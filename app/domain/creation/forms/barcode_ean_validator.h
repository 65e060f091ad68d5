#pragma once

#include "domain/creation/forms/form_validator.h"

// The EAN check digit, when the number carries one.
class BarcodeEANValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
