#pragma once

#include "domain/codes/linkedin_profile_type.h"
#include "domain/codes/url_based_code.h"

#include <QString>

#include <memory>
#include <optional>

// A LinkedIn personal profile, company page or job posting; its action opens the app, else the
// web page.
class LinkedinCode : public CodeObjectType<LinkedinCode, UrlBasedCode> {
public:
    static inline const QString domain = QStringLiteral("linkedin.com");

    struct Fields {
        QString identifier;
        LinkedinProfileType profileType = LinkedinProfileType::personal;
    };

    // Without a message the payload is the web link with the identifier unchanged.
    LinkedinCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    // A profile type that names no member reads as personal.
    static std::shared_ptr<const LinkedinCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                          const ValueMap& fields);

    const QString& identifier() const { return fields_.identifier; }
    LinkedinProfileType profileType() const { return fields_.profileType; }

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
