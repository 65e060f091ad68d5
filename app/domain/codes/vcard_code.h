/*
 * Declares the contact record. A Fields aggregate holds the optional names, the entry lists, note,
 * organisation, birthday, job title and urls. Read-only accessors expose it, and the overrides
 * turn it into a payload, a value map, a title and the values used for equality.
 */
#pragma once

#include "core/time/date_time.h"
#include "domain/codes/bidimensional_code.h"
#include "domain/codes/vcard_address.h"
#include "domain/codes/vcard_email.h"
#include "domain/codes/vcard_phone.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// A contact card in the vCard 3.0 form. Its entries compare by identity: two records are equal
// only when they share the very same entry objects.
class VCardCode : public CodeObjectType<VCardCode, BidimensionalCode> {
public:
    using Phones = std::vector<std::shared_ptr<const VCardPhone>>;
    using Emails = std::vector<std::shared_ptr<const VCardEmail>>;
    using Addresses = std::vector<std::shared_ptr<const VCardAddress>>;

    // Every member is optional, so an absent value differs from an empty one. The payload writes N
    // and FN regardless, while isLaunchable needs a present value or a non-empty list.
    struct Fields {
        std::optional<QString> firstName = std::nullopt;
        std::optional<QString> lastName = std::nullopt;
        std::optional<QString> nickname = std::nullopt;
        // Entries are shared const pointers, so copying Fields copies the pointers and not the
        // entries, which keeps equality by identity.
        std::optional<Phones> phoneNumbers = std::nullopt;
        std::optional<Emails> emails = std::nullopt;
        std::optional<Addresses> addresses = std::nullopt;
        std::optional<QString> note = std::nullopt;
        std::optional<QString> org = std::nullopt;
        // The payload writes only the date part of the birthday.
        std::optional<DateTime> birthday = std::nullopt;
        std::optional<QString> jobTitle = std::nullopt;
        // URLs are plain strings rather than entries, so they compare by value.
        std::optional<QStringList> urls = std::nullopt;
    };

    // Without a message the payload is a vCard 3.0 text.
    VCardCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    // Every key is read as optional; entry lists are built from nested maps.
    static std::shared_ptr<const VCardCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                       const ValueMap& fields);

    const std::optional<QString>& firstName() const { return fields_.firstName; }
    const std::optional<QString>& lastName() const { return fields_.lastName; }
    const std::optional<QString>& nickname() const { return fields_.nickname; }
    const std::optional<Phones>& phoneNumbers() const { return fields_.phoneNumbers; }
    const std::optional<Emails>& emails() const { return fields_.emails; }
    const std::optional<Addresses>& addresses() const { return fields_.addresses; }
    const std::optional<QString>& note() const { return fields_.note; }
    const std::optional<QString>& org() const { return fields_.org; }
    const std::optional<DateTime>& birthday() const { return fields_.birthday; }
    const std::optional<QString>& jobTitle() const { return fields_.jobTitle; }
    const std::optional<QStringList>& urls() const { return fields_.urls; }

    // Holds at least one value to put into a new contact.
    bool isLaunchable() const;

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;

protected:
    // Entry lists are given by entry identity, not by content.
    ValueList contentProps() const override;

private:
    Fields fields_;
};
