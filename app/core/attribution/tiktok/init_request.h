#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

#include <array>
#include <optional>

// The TikTok bridge's start request, in wire order: access token, App Store id, TikTok app id and
// the eight flags of the SDK's configuration.
struct InitRequest {
    QString accessToken;
    QString appId;
    std::optional<QString> tiktokAppId;
    std::array<bool, 8> flags{};

    bool operator==(const InitRequest&) const = default;

    // The eleven fields in order.
    QVariantList toList() const;
    // Throws std::invalid_argument when the list does not hold the eleven fields.
    static InitRequest fromList(const QVariantList& fields);
};

Q_DECLARE_METATYPE(InitRequest)
