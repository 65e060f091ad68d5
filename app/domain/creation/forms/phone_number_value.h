#pragma once

#include <QString>

// A phone number as the phone field edits it: the country (ISO 3166 two-letter code) and the
// national significant number as digits.
struct PhoneNumberValue {
    QString country;
    QString nationalNumber;

    // Empty when the national number is blank.
    bool isEmpty() const { return nationalNumber.trimmed().isEmpty(); }
    bool operator==(const PhoneNumberValue&) const = default;
};
