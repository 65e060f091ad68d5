#pragma once

#include "application/creation/models/qr_spotify_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The Spotify search form: artist and track, trimmed, each absent when empty.
class QrSpotifyFormView : public FormViewOf<QrSpotifyFormModelForm, QrSpotifyFormModel> {
public:
    explicit QrSpotifyFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrSpotifyFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};
