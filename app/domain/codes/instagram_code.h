/*
 * Declares a profile link. The username is stored under the key username, and the record type is
 * written as instagram. The web action and an app link are both offered, so a caller can choose
 * the app link first.
 */
#pragma once

#include "domain/codes/profile_link_code.h"

// An Instagram profile; its action opens the app, else the web page.
class InstagramCode : public ProfileLinkCode<InstagramCode> {
public:
    static inline const QString domain = QStringLiteral("instagram.com");
    // This is the key that fromFields reads and serializeFields writes, so stored records depend
    // on it.
    static inline const QString fieldKey = QStringLiteral("username");
    static inline const QString typeName = QStringLiteral("instagram");

    InstagramCode(const CodeObjectCommon& common, QString username, const std::optional<QString>& message = std::nullopt)
        : ProfileLinkCode(common, std::move(username), message) {}

    static QString payloadFor(const QString& username);

    const QString& username() const { return profile(); }

    std::optional<QString> actionUrl() const override;
    std::optional<QString> urlSchema() const override;
};
