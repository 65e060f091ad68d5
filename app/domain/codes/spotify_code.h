#pragma once

#include "domain/codes/url_based_code.h"

#include <QString>

#include <memory>
#include <optional>

// A music search for an artist and a track; its action opens the app's search, else the web player's.
class SpotifyCode : public CodeObjectType<SpotifyCode, UrlBasedCode> {
public:
    struct Fields {
        std::optional<QString> artist = std::nullopt;
        std::optional<QString> track = std::nullopt;
    };

    // Without a message the payload is "spotify:search:" with the encoded artist and track.
    SpotifyCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    static std::shared_ptr<const SpotifyCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                         const ValueMap& fields);

    const std::optional<QString>& artist() const { return fields_.artist; }
    const std::optional<QString>& track() const { return fields_.track; }

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;
    std::optional<QString> actionUrl() const override;
    std::optional<QString> urlSchema() const override;

protected:
    ValueList contentProps() const override;

private:
    Fields fields_;
};
