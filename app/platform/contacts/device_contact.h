#pragma once

#include "platform/contacts/contact_address.h"
#include "platform/contacts/contact_date.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A new entry for the address book. Phones are kept as mobile numbers, e-mails and addresses
// as home ones, links as home pages.
struct DeviceContact {
    QString firstName;
    QString lastName;
    QString nickname;
    QStringList mobilePhones;
    QStringList homeEmails;
    QStringList homepages;
    QString note;
    QList<ContactAddress> homeAddresses;
    QString organization;
    QString jobTitle;
    std::optional<ContactDate> anniversary;

    bool operator==(const DeviceContact&) const = default;
};
