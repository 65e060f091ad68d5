#pragma once

#include "domain/creation/forms/form_validator.h"

// A phone number valid for its country, or a text of phone characters.
class PhoneNumberValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
