#pragma once

#include "application/creation/forms/form_group_validator.h"

#include <QString>

// The calendar form's rule: an end not before the start, shown on the end date's control.
class EndDateAfterStartDateValidator : public FormGroupValidator {
public:
    // The dates are read in the locale's forms; the empty name means the app's current locale.
    explicit EndDateAfterStartDateValidator(QString localeName = {}) : localeName_(std::move(localeName)) {}
    std::optional<ValueMap> validate(FormGroup& group) const override;

private:
    QString localeName_;
};
