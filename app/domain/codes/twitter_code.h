/*
 * Declares the Twitter profile record on ProfileLinkCode, with its domain, the map key that holds
 * the username and its type name as static constants.
 */
#pragma once

#include "domain/codes/profile_link_code.h"

// A Twitter profile; its action opens the app, else the web page.
class TwitterCode : public ProfileLinkCode<TwitterCode> {
public:
    static inline const QString domain = QStringLiteral("twitter.com");
    static inline const QString fieldKey = QStringLiteral("username");
    static inline const QString typeName = QStringLiteral("twitter");

    TwitterCode(const CodeObjectCommon& common, QString username, const std::optional<QString>& message = std::nullopt)
        : ProfileLinkCode(common, std::move(username), message) {}

    static QString payloadFor(const QString& username);

    // The username is the profile text handed to ProfileLinkCode, kept untrimmed; only the links
    // in twitter_code.cpp trim it.
    const QString& username() const { return profile(); }

    std::optional<QString> actionUrl() const override;
    std::optional<QString> urlSchema() const override;
};
