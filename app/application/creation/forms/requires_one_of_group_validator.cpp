/*
 * Asks FormValidators::requiresOneOf about the named controls, reading each one through valueOf.
 * It then copies the outcome onto every named control: the key is set when the check returns
 * errors and removed when it returns none. The same result is returned as the group's own errors.
 * Each name must exist in the group, because control() throws.
 */
#include "application/creation/forms/requires_one_of_group_validator.h"

#include "application/creation/forms/form_group.h"
#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> RequiresOneOfGroupValidator::validate(FormGroup& group) const {
    const QString key = QStringLiteral("requires_one_of");
    const auto result =
        FormValidators::requiresOneOf([&group](const QString& name) { return group.valueOf(name); }, names_);
    for (const QString& name : names_) {
        if (result)
            group.control(name).setErrors(ValueMap{{key, true}});
        else
            group.control(name).removeError(key);
    }
    return result;
}
