#pragma once

#include "domain/creation/forms/form_validator.h"

// A text or phone number that is not blank.
class CustomRequiredValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
