/*
 * Forwards to FormValidators::minLength with the limit fixed at construction.
 */
#include "domain/creation/forms/min_length_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> MinLengthValidator::validate(const FormValue& value) const {
    return FormValidators::minLength(value, limit_);
}
