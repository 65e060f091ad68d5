#pragma once

#include "domain/codes/url_based_code.h"

#include <QString>

#include <memory>
#include <optional>

// A phone number; its action dials it through its "tel:" link.
class PhoneCode : public CodeObjectType<PhoneCode, UrlBasedCode> {
public:
    // Without a message the payload is "tel:" and the number.
    PhoneCode(const CodeObjectCommon& common, QString phoneNumber, std::optional<QString> message = std::nullopt);

    static std::shared_ptr<const PhoneCode> fromFields(const CodeObjectCommon& common, const QString& message,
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
