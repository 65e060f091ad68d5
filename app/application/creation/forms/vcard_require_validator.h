#pragma once

#include "application/creation/forms/requires_one_of_group_validator.h"

// The group rule of the vCard form (any one field).
class VCardRequireValidator : public RequiresOneOfGroupValidator {
public:
    VCardRequireValidator();
};
