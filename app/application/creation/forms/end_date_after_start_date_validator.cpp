/*
 * Runs the shared end-after-start rule over the group's values, writes the outcome onto the end
 * date control alone and hands the rule's result back to the group.
 */
#include "application/creation/forms/end_date_after_start_date_validator.h"

#include "application/creation/forms/form_group.h"
#include "domain/creation/forms/form_validators.h"
#include "resources/l10n/intl.h"

std::optional<ValueMap> EndDateAfterStartDateValidator::validate(FormGroup& group) const {
    const QString endDateAfterStart = QStringLiteral("end_date_must_be_after_start_date");
    const QString required = QStringLiteral("required");
    const auto result =
        FormValidators::endDateAfterStartDate([&group](const QString& name) { return group.valueOf(name); },
                                              localeName_.isEmpty() ? Intl::defaultLocale() : localeName_);
    FormControl& endDate = group.control(QStringLiteral("endDate"));
    // Each branch sets the control's errors as a whole: an empty end date shows only "required",
    // even when its own validators found others.
    if (endDate.value() == FormValue(QString())) {
        endDate.setErrors(ValueMap{{required, true}});
    } else if (result && result->contains(endDateAfterStart)) {
        endDate.setErrors(ValueMap{{endDateAfterStart, true}});
    } else {
        endDate.removeError(required);
        endDate.removeError(endDateAfterStart);
    }
    return result;
}
