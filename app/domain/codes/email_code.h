/*
 * Declares the e-mail record with five optional content fields: three recipient lists, a subject
 * and a body. These fields feed the mailto payload, the map that fromFields reads and
 * serializeFields writes, and contentProps in declaration order for equality and hashing.
 */
#pragma once

#include "domain/codes/bidimensional_code.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// An e-mail to write: recipients, copies, subject and body.
class EmailCode : public CodeObjectType<EmailCode, BidimensionalCode> {
public:
    struct Fields {
        std::optional<QStringList> tos = std::nullopt;
        std::optional<QStringList> ccs = std::nullopt;
        std::optional<QStringList> bccs = std::nullopt;
        std::optional<QString> subject = std::nullopt;
        std::optional<QString> body = std::nullopt;
    };

    // Without a message the payload is a "mailto:" link.
    EmailCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    // The message given here is stored as the payload without being rebuilt from the fields.
    static std::shared_ptr<const EmailCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                       const ValueMap& fields);

    const std::optional<QStringList>& tos() const { return fields_.tos; }
    const std::optional<QStringList>& ccs() const { return fields_.ccs; }
    const std::optional<QStringList>& bccs() const { return fields_.bccs; }
    const std::optional<QString>& subject() const { return fields_.subject; }
    const std::optional<QString>& body() const { return fields_.body; }

    // Holds a recipient and a subject.
    bool isLaunchable() const;

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;

protected:
    ValueList contentProps() const override;

private:
    Fields fields_;
};
