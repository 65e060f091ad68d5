#pragma once

#include <QString>

// A postal address of a contact: the text shown for it and its parts, any of which may be empty.
struct ContactAddress {
    QString formatted;
    QString street;
    QString city;
    QString state;
    QString postalCode;
    QString country;

    bool operator==(const ContactAddress&) const = default;
};
