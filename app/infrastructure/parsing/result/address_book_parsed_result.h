#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A contact card read from a compact text form; the birthday is the card's own eight digits.
struct AddressBookParsedResult {
    std::optional<QStringList> names;
    std::optional<QString> pronunciation;
    std::optional<QStringList> phoneNumbers;
    std::optional<QStringList> emails;
    std::optional<QString> note;
    std::optional<QStringList> addresses;
    std::optional<QString> org;
    std::optional<QString> birthday;
    std::optional<QStringList> urls;
};
