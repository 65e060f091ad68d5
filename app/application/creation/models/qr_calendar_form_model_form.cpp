/*
 * Builds the calendar-event form group with five text controls and one group rule comparing the
 * two dates. It also gives named access to each control and its path. The model is read back field
 * by field as text and written through the group's batched update. Because of that batching, the
 * date rule runs once with both new dates in place.
 */
#include "application/creation/models/qr_calendar_form_model_form.h"

#include "application/creation/forms/end_date_after_start_date_validator.h"
#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/url_full_validator.h"

QrCalendarFormModelForm::QrCalendarFormModelForm(const QrCalendarFormModel& model)
    : form_(formElements(model)), model_(model) {}

// Only summary, startDate and endDate are required. The other limits are 450 characters for
// description, 1800 for url and 400 for startDate, and endDate has no length limit.
std::unique_ptr<FormGroup> QrCalendarFormModelForm::formElements(const QrCalendarFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("summary"), model.summary, {std::make_shared<CustomRequiredValidator>()});
    group->addControl(QStringLiteral("description"), model.description, {std::make_shared<MaxLengthValidator>(450)});
    group->addControl(QStringLiteral("url"), model.url,
                      {std::make_shared<UrlFullValidator>(), std::make_shared<MaxLengthValidator>(1800)});
    group->addControl(QStringLiteral("startDate"), model.startDate,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MaxLengthValidator>(400)});
    group->addControl(QStringLiteral("endDate"), model.endDate, {std::make_shared<CustomRequiredValidator>()});
    // The group validator is set after every control exists, because setGroupValidators runs it
    // immediately.
    group->setGroupValidators({std::make_shared<EndDateAfterStartDateValidator>()});
    return group;
}

FormControl& QrCalendarFormModelForm::summaryControl() const { return form_->control(QStringLiteral("summary")); }

FormControl& QrCalendarFormModelForm::descriptionControl() const {
    return form_->control(QStringLiteral("description"));
}

FormControl& QrCalendarFormModelForm::urlControl() const { return form_->control(QStringLiteral("url")); }

FormControl& QrCalendarFormModelForm::startDateControl() const { return form_->control(QStringLiteral("startDate")); }

FormControl& QrCalendarFormModelForm::endDateControl() const { return form_->control(QStringLiteral("endDate")); }

// pathBuilder returns the name unchanged, so each path equals its control name; for example,
// summaryControlPath() gives "summary".
QString QrCalendarFormModelForm::summaryControlPath() const { return pathBuilder(QStringLiteral("summary")); }

QString QrCalendarFormModelForm::descriptionControlPath() const { return pathBuilder(QStringLiteral("description")); }

QString QrCalendarFormModelForm::urlControlPath() const { return pathBuilder(QStringLiteral("url")); }

QString QrCalendarFormModelForm::startDateControlPath() const { return pathBuilder(QStringLiteral("startDate")); }

QString QrCalendarFormModelForm::endDateControlPath() const { return pathBuilder(QStringLiteral("endDate")); }

// Each field is read with text(), so all five fields come back as strings even if a control holds
// another kind of value.
QrCalendarFormModel QrCalendarFormModelForm::rawModel() const {
    QrCalendarFormModel model;
    model.summary = summaryControl().value().text();
    model.description = descriptionControl().value().text();
    model.url = urlControl().value().text();
    model.startDate = startDateControl().value().text();
    model.endDate = endDateControl().value().text();
    return model;
}

// One call sets all five controls, so the end-after-start rule never sees a new start date paired
// with an old end date.
void QrCalendarFormModelForm::updateValue(const QrCalendarFormModel& model) {
    form_->updateValue({{QStringLiteral("summary"), FormValue(model.summary)},
                        {QStringLiteral("description"), FormValue(model.description)},
                        {QStringLiteral("url"), FormValue(model.url)},
                        {QStringLiteral("startDate"), FormValue(model.startDate)},
                        {QStringLiteral("endDate"), FormValue(model.endDate)}});
}
