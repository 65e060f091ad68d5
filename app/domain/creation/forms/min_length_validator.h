#pragma once

#include "domain/creation/forms/form_validator.h"

// At least the limit's number of code points in a text; other values pass.
class MinLengthValidator : public FormValidator {
public:
    explicit MinLengthValidator(int limit) : limit_(limit) {}
    std::optional<ValueMap> validate(const FormValue& value) const override;

private:
    int limit_;
};
