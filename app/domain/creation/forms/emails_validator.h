#pragma once

#include "domain/creation/forms/form_validator.h"

// E-mail addresses separated by spaces.
class EmailsValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
