#pragma once

#include "domain/creation/forms/form_validator.h"

// A profile identifier without link punctuation.
class UrlFieldValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
