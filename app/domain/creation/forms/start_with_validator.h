#pragma once

#include "domain/creation/forms/form_validator.h"

#include <QStringList>

// A text that starts with one of the allowed strings.
class StartWithValidator : public FormValidator {
public:
    explicit StartWithValidator(QStringList allowedStarts) : allowedStarts_(std::move(allowedStarts)) {}
    std::optional<ValueMap> validate(const FormValue& value) const override;

private:
    QStringList allowedStarts_;
};
