/*
 * Declares the web-link rule as a FormValidator; its check lives in FormValidators.
 */
#pragma once

#include "domain/creation/forms/form_validator.h"

// A web link.
class UrlFullValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
