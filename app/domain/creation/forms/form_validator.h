#pragma once

#include "core/values/value.h"
#include "domain/creation/forms/form_value.h"

#include <optional>

// One rule on a control's value: no error, or an error map from error key to detail.
class FormValidator {
public:
    virtual ~FormValidator() = default;
    virtual std::optional<ValueMap> validate(const FormValue& value) const = 0;
    // The most code points a text may hold under this rule, when it limits the length.
    virtual std::optional<int> maxLength() const { return std::nullopt; }
};
