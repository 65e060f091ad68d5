#pragma once

#include "core/values/value.h"

#include <optional>

class FormGroup;

// A rule over a whole form. It runs after the controls' own validators and may set or remove
// errors on member controls besides answering the group's own errors.
class FormGroupValidator {
public:
    virtual ~FormGroupValidator() = default;
    virtual std::optional<ValueMap> validate(FormGroup& group) const = 0;
};
