#pragma once

#include "application/creation/forms/form_group_validator.h"

#include <QStringList>

// At least one of the named controls holds a value; otherwise each of them carries exactly
// "requires_one_of" (which no field shows).
class RequiresOneOfGroupValidator : public FormGroupValidator {
public:
    explicit RequiresOneOfGroupValidator(QStringList names) : names_(std::move(names)) {}
    std::optional<ValueMap> validate(FormGroup& group) const override;

private:
    QStringList names_;
};
