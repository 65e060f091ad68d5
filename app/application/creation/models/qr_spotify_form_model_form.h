#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_spotify_form_model.h"

#include <memory>

// The Spotify search form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrSpotifyFormModelForm {
public:
    explicit QrSpotifyFormModelForm(const QrSpotifyFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrSpotifyFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrSpotifyFormModel& model() const { return model_; }
    FormControl& artistControl() const;
    FormControl& trackControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString artistControlPath() const;
    QString trackControlPath() const;

    // The current values; an absent value reads as the field's default.
    QrSpotifyFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrSpotifyFormModel& model);
    void commitInitial(const QrSpotifyFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrSpotifyFormModel model_;
};
