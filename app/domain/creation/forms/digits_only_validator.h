#pragma once

#include "domain/creation/forms/form_validator.h"

// Only the digits 0 to 9 around white space, with the reason of a refusal.
class DigitsOnlyValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
