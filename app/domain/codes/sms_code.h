#pragma once

#include "domain/codes/bidimensional_code.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A text message to one or more numbers.
class SmsCode : public CodeObjectType<SmsCode, BidimensionalCode> {
public:
    struct Fields {
        QStringList numbers;
        std::optional<QString> subject = std::nullopt;
        std::optional<QString> body = std::nullopt;
    };

    // Without a message the payload is "SMSTO:", the first number and, with a body, ":" and the body.
    SmsCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    static std::shared_ptr<const SmsCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                     const ValueMap& fields);

    const QStringList& numbers() const { return fields_.numbers; }
    const std::optional<QString>& subject() const { return fields_.subject; }
    const std::optional<QString>& body() const { return fields_.body; }

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;

protected:
    ValueList contentProps() const override;

private:
    Fields fields_;
};
