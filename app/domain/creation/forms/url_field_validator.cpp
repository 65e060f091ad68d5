/*
 * Forwards the value unchanged to FormValidators::urlFieldValidator, where the rule is kept.
 */
#include "domain/creation/forms/url_field_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> UrlFieldValidator::validate(const FormValue& value) const {
    return FormValidators::urlFieldValidator(value);
}
