/*
 * Delegates to FormValidators::bracketsBarcodeValidator, which flags
 * forbidden_angle_bracket_validation on any "<" or ">".
 */
#include "domain/creation/forms/brackets_barcode_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> BracketsBarcodeValidator::validate(const FormValue& value) const {
    return FormValidators::bracketsBarcodeValidator(value);
}
