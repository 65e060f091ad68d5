/*
 * Delegates to FormValidators::emailValidator, which checks each non-empty space-separated piece
 * as one address.
 */
#include "domain/creation/forms/emails_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> EmailsValidator::validate(const FormValue& value) const {
    return FormValidators::emailValidator(value);
}
