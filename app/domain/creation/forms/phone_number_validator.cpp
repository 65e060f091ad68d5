/*
 * Forwards the value unchanged to FormValidators::phoneNumberValidator, where the rule is kept.
 */
#include "domain/creation/forms/phone_number_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> PhoneNumberValidator::validate(const FormValue& value) const {
    return FormValidators::phoneNumberValidator(value);
}
