/*
 * Delegates to FormValidators::digitsOnly, whose error map holds a reason under "number".
 */
#include "domain/creation/forms/digits_only_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> DigitsOnlyValidator::validate(const FormValue& value) const {
    return FormValidators::digitsOnly(value);
}
