/*
 * Forwards to FormValidators::maxLength with the limit fixed at construction.
 */
#include "domain/creation/forms/max_length_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> MaxLengthValidator::validate(const FormValue& value) const {
    return FormValidators::maxLength(value, limit_);
}
