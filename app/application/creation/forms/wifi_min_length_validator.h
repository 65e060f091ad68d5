#pragma once

#include "application/creation/forms/form_group_validator.h"

// The Wi-Fi form's rule: a WPA or WPA2 password that is given has at least 8 characters. The
// group itself never carries an error; the password control does.
class WifiMinLengthValidator : public FormGroupValidator {
public:
    std::optional<ValueMap> validate(FormGroup& group) const override;
};
