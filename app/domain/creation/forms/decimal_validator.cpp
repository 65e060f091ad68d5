/*
 * Delegates to FormValidators::decimalValidator; empty or non-text values pass, others must
 * satisfy isDecimal.
 */
#include "domain/creation/forms/decimal_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> DecimalValidator::validate(const FormValue& value) const {
    return FormValidators::decimalValidator(value);
}
