#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_location_form_model.h"

#include <memory>

// The geographic-location form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrLocationFormModelForm {
public:
    explicit QrLocationFormModelForm(const QrLocationFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrLocationFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrLocationFormModel& model() const { return model_; }
    FormControl& latitudeControl() const;
    FormControl& longitudeControl() const;
    FormControl& altitudeControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString latitudeControlPath() const;
    QString longitudeControlPath() const;
    QString altitudeControlPath() const;

    // The current values; an absent value reads as the field's default.
    QrLocationFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrLocationFormModel& model);
    void commitInitial(const QrLocationFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrLocationFormModel model_;
};
