/*
 * Delegates to FormValidators::upcBarcodeValidator, which checks only 8- or 12-character numbers.
 */
#include "domain/creation/forms/barcode_upc_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> BarcodeUPCValidator::validate(const FormValue& value) const {
    return FormValidators::upcBarcodeValidator(value);
}
