/*
 * Checks against the allowed starts kept since construction, through
 * FormValidators::startsWithValidator.
 */
#include "domain/creation/forms/start_with_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> StartWithValidator::validate(const FormValue& value) const {
    return FormValidators::startsWithValidator(value, allowedStarts_);
}
