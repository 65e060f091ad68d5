/*
 * Form rule wrapping FormValidators::decimalValidator behind the FormValidator interface.
 */
#pragma once

#include "domain/creation/forms/form_validator.h"

// A decimal number.
class DecimalValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
