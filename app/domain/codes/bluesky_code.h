#pragma once

#include "domain/codes/profile_link_code.h"

// A Bluesky profile; its action opens the app, else the web app's page.
class BlueskyCode : public ProfileLinkCode<BlueskyCode> {
public:
    static inline const QString domain = QStringLiteral("bsky.app");
    // A handle without a domain of its own lies under the service's default handle domain.
    static inline const QString handleServiceName = QStringLiteral("bsky");
    static inline const QString handleTopLevelLabel = QStringLiteral("social");
    static inline const QString fieldKey = QStringLiteral("username");
    static inline const QString typeName = QStringLiteral("bluesky");

    BlueskyCode(const CodeObjectCommon& common, QString username, const std::optional<QString>& message = std::nullopt)
        : ProfileLinkCode(common, std::move(username), message) {}

    static QString payloadFor(const QString& username);

    const QString& username() const { return profile(); }

    std::optional<QString> actionUrl() const override;
    std::optional<QString> urlSchema() const override;
};
