#pragma once

#include "domain/creation/forms/form_validator.h"

// No "<" or ">" in a barcode number.
class BracketsBarcodeValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
