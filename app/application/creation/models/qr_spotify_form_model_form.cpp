/*
 * Builds the Spotify search form, where artist and track each carry only MaxLengthValidator(1350).
 * SpotifyRequireValidator is attached to the group rather than to either control, so neither field
 * has a required check of its own. rawModel and updateValue map the two strings directly to and
 * from the controls.
 */
#include "application/creation/models/qr_spotify_form_model_form.h"

#include "application/creation/forms/spotify_require_validator.h"
#include "domain/creation/forms/max_length_validator.h"

QrSpotifyFormModelForm::QrSpotifyFormModelForm(const QrSpotifyFormModel& model)
    : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrSpotifyFormModelForm::formElements(const QrSpotifyFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("artist"), model.artist, {std::make_shared<MaxLengthValidator>(1350)});
    group->addControl(QStringLiteral("track"), model.track, {std::make_shared<MaxLengthValidator>(1350)});
    // Set after both controls are added; it replaces the group's validator list with this one
    // entry.
    group->setGroupValidators({std::make_shared<SpotifyRequireValidator>()});
    return group;
}

FormControl& QrSpotifyFormModelForm::artistControl() const { return form_->control(QStringLiteral("artist")); }

FormControl& QrSpotifyFormModelForm::trackControl() const { return form_->control(QStringLiteral("track")); }

QString QrSpotifyFormModelForm::artistControlPath() const { return pathBuilder(QStringLiteral("artist")); }

QString QrSpotifyFormModelForm::trackControlPath() const { return pathBuilder(QStringLiteral("track")); }

// Builds a new model from both control texts; model_ is unchanged.
QrSpotifyFormModel QrSpotifyFormModelForm::rawModel() const {
    QrSpotifyFormModel model;
    model.artist = artistControl().value().text();
    model.track = trackControl().value().text();
    return model;
}

void QrSpotifyFormModelForm::updateValue(const QrSpotifyFormModel& model) {
    // Both fields change in one group update.
    form_->updateValue(
        {{QStringLiteral("artist"), FormValue(model.artist)}, {QStringLiteral("track"), FormValue(model.track)}});
}
