/*
 * Delegates to FormValidators::requiredValidator, which flags "required" for absent values and
 * empty phones as well.
 */
#include "domain/creation/forms/custom_required_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> CustomRequiredValidator::validate(const FormValue& value) const {
    return FormValidators::requiredValidator(value);
}
