/*
 * Declares the MECARD contact record. All nine content fields are optional, and lists hold every
 * entry even though the generated payload carries only the first. Equality and hashing use these
 * fields in declaration order through contentProps, followed by the base fields.
 */
#pragma once

#include "core/time/date_time.h"
#include "domain/codes/bidimensional_code.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A contact card in the compact MECARD form.
class ContactCode : public CodeObjectType<ContactCode, BidimensionalCode> {
public:
    // A default-constructed Fields gives the generated payload "MECARD:N: ;", since absent names
    // become a single space.
    struct Fields {
        std::optional<QStringList> names = std::nullopt;
        std::optional<QString> pronunciation = std::nullopt;
        std::optional<QStringList> phoneNumbers = std::nullopt;
        std::optional<QStringList> emails = std::nullopt;
        std::optional<QStringList> addresses = std::nullopt;
        std::optional<QString> note = std::nullopt;
        std::optional<QString> org = std::nullopt;
        std::optional<DateTime> birthday = std::nullopt;
        std::optional<QStringList> urls = std::nullopt;
    };

    // Without a message the payload is a "MECARD:" text holding the first entry of each list.
    ContactCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    // The message is always stored as the payload as it stands; the fields read from the map are
    // not re-encoded into it.
    static std::shared_ptr<const ContactCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                         const ValueMap& fields);

    const std::optional<QStringList>& names() const { return fields_.names; }
    const std::optional<QString>& pronunciation() const { return fields_.pronunciation; }
    const std::optional<QStringList>& phoneNumbers() const { return fields_.phoneNumbers; }
    const std::optional<QStringList>& emails() const { return fields_.emails; }
    const std::optional<QStringList>& addresses() const { return fields_.addresses; }
    const std::optional<QString>& note() const { return fields_.note; }
    const std::optional<QString>& org() const { return fields_.org; }
    const std::optional<DateTime>& birthday() const { return fields_.birthday; }
    const std::optional<QStringList>& urls() const { return fields_.urls; }

    // Holds at least one value to put into a new contact.
    bool isLaunchable() const;

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;

protected:
    ValueList contentProps() const override;

private:
    Fields fields_;
};
