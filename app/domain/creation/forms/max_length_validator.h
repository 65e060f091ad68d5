#pragma once

#include "domain/creation/forms/form_validator.h"

// At most the limit's number of code points in a text; other values pass.
class MaxLengthValidator : public FormValidator {
public:
    explicit MaxLengthValidator(int limit) : limit_(limit) {}
    std::optional<ValueMap> validate(const FormValue& value) const override;
    std::optional<int> maxLength() const override { return limit_; }

private:
    int limit_;
};
