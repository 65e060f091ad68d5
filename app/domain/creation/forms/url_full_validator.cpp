/*
 * Forwards the value unchanged to FormValidators::urlFullValidator, where the rule is kept.
 */
#include "domain/creation/forms/url_full_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> UrlFullValidator::validate(const FormValue& value) const {
    return FormValidators::urlFullValidator(value);
}
