/*
 * Form rule wrapping FormValidators::forbiddenAmpersandValidator behind the FormValidator
 * interface.
 */
#pragma once

#include "domain/creation/forms/form_validator.h"

// No "&".
class ForbiddenAmpersandValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
