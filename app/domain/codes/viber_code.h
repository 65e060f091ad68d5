#pragma once

#include "domain/codes/url_based_code.h"

#include <QString>

#include <memory>
#include <optional>

// Adds a Viber contact by phone number; its action opens the app's link.
class ViberCode : public CodeObjectType<ViberCode, UrlBasedCode> {
public:
    static inline const QString prefix = QStringLiteral("viber://add?number=");

    // Without a message the payload is the app's link; the number is used unchanged.
    ViberCode(const CodeObjectCommon& common, QString phoneNumber, std::optional<QString> message = std::nullopt);

    static std::shared_ptr<const ViberCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                       const ValueMap& fields);

    const QString& phoneNumber() const { return phoneNumber_; }

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;
    std::optional<QString> urlSchema() const override;

protected:
    ValueList contentProps() const override;

private:
    QString phoneNumber_;
};
