/*
 * Delegates to FormValidators::eanBarcodeValidator, which checks only 8- or 13-character numbers.
 */
#include "domain/creation/forms/barcode_ean_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> BarcodeEANValidator::validate(const FormValue& value) const {
    return FormValidators::eanBarcodeValidator(value);
}
