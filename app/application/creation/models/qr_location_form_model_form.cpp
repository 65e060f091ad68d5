/*
 * Builds the location form's FormGroup from latitude, longitude and altitude strings and maps it
 * back. Each control gets DecimalValidator and MaxLengthValidator(917). The coordinates stay text
 * throughout, so rawModel returns exactly what the controls hold, and any numeric checking comes
 * only from the validators.
 */
#include "application/creation/models/qr_location_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/decimal_validator.h"
#include "domain/creation/forms/max_length_validator.h"

QrLocationFormModelForm::QrLocationFormModelForm(const QrLocationFormModel& model)
    : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrLocationFormModelForm::formElements(const QrLocationFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    // Latitude and longitude carry CustomRequiredValidator; altitude, below, has only the decimal
    // and length validators.
    group->addControl(QStringLiteral("latitude"), model.latitude,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<DecimalValidator>(),
                       std::make_shared<MaxLengthValidator>(917)});
    group->addControl(QStringLiteral("longitude"), model.longitude,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<DecimalValidator>(),
                       std::make_shared<MaxLengthValidator>(917)});
    group->addControl(QStringLiteral("altitude"), model.altitude,
                      {std::make_shared<DecimalValidator>(), std::make_shared<MaxLengthValidator>(917)});
    return group;
}

// The literal must match the name used in formElements.
FormControl& QrLocationFormModelForm::latitudeControl() const { return form_->control(QStringLiteral("latitude")); }

FormControl& QrLocationFormModelForm::longitudeControl() const { return form_->control(QStringLiteral("longitude")); }

FormControl& QrLocationFormModelForm::altitudeControl() const { return form_->control(QStringLiteral("altitude")); }

QString QrLocationFormModelForm::latitudeControlPath() const { return pathBuilder(QStringLiteral("latitude")); }

QString QrLocationFormModelForm::longitudeControlPath() const { return pathBuilder(QStringLiteral("longitude")); }

QString QrLocationFormModelForm::altitudeControlPath() const { return pathBuilder(QStringLiteral("altitude")); }

// Reads each control's text into a new model; model_ is left untouched.
QrLocationFormModel QrLocationFormModelForm::rawModel() const {
    QrLocationFormModel model;
    model.latitude = latitudeControl().value().text();
    model.longitude = longitudeControl().value().text();
    model.altitude = altitudeControl().value().text();
    return model;
}

void QrLocationFormModelForm::updateValue(const QrLocationFormModel& model) {
    // Writes all three coordinates in one group update.
    form_->updateValue({{QStringLiteral("latitude"), FormValue(model.latitude)},
                        {QStringLiteral("longitude"), FormValue(model.longitude)},
                        {QStringLiteral("altitude"), FormValue(model.altitude)}});
}
