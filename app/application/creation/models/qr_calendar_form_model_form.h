#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_calendar_form_model.h"

#include <memory>

// The calendar-event form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrCalendarFormModelForm {
public:
    explicit QrCalendarFormModelForm(const QrCalendarFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrCalendarFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrCalendarFormModel& model() const { return model_; }
    FormControl& summaryControl() const;
    FormControl& descriptionControl() const;
    FormControl& urlControl() const;
    FormControl& startDateControl() const;
    FormControl& endDateControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString summaryControlPath() const;
    QString descriptionControlPath() const;
    QString urlControlPath() const;
    QString startDateControlPath() const;
    QString endDateControlPath() const;

    // The current values; an absent value reads as the field's default.
    QrCalendarFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrCalendarFormModel& model);
    void commitInitial(const QrCalendarFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrCalendarFormModel model_;
};
