/*
 * Declares a profile link. The profile is stored in the flat map under the key profileId, and the
 * record type is written as facebook. The base class builds the default payload through payloadFor
 * and the web links on domain.
 */
#pragma once

#include "domain/codes/profile_link_code.h"

// A Facebook page or profile; its action opens the web page.
class FacebookCode : public ProfileLinkCode<FacebookCode> {
public:
    static inline const QString domain = QStringLiteral("facebook.com");
    // This is the key that fromFields reads and serializeFields writes, so changing it makes
    // previously stored records unreadable.
    static inline const QString fieldKey = QStringLiteral("profileId");
    static inline const QString typeName = QStringLiteral("facebook");

    FacebookCode(const CodeObjectCommon& common, QString profileId, const std::optional<QString>& message = std::nullopt)
        : ProfileLinkCode(common, std::move(profileId), message) {}

    static QString payloadFor(const QString& profileId);

    // Exposes the base's single profile text under this service's own field name.
    const QString& profileId() const { return profile(); }

    std::optional<QString> actionUrl() const override;
};
