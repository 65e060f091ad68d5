/*
 * Delegates to FormValidators::forbiddenAmpersandValidator, which flags
 * forbidden_character_validation whenever the text contains an ampersand.
 */
#include "domain/creation/forms/forbidden_ampersand_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> ForbiddenAmpersandValidator::validate(const FormValue& value) const {
    return FormValidators::forbiddenAmpersandValidator(value);
}
