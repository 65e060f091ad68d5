/*
 * Declares the vCard form's fifteen values, compared field by field by the defaulted ==; all start
 * empty except phoneNumber, which starts as {"US", {}}.
 */
#pragma once

#include "domain/creation/forms/phone_number_value.h"
#include <QString>

// The values of the vCard contact form.
struct QrVCardFormModel {
    QString name;
    QString lastName;
    QString nickname;
    PhoneNumberValue phoneNumber = {QStringLiteral("US"), {}};
    QString email;
    QString address;
    QString zipCode;
    QString city;
    QString stateName;
    QString country;
    QString note;
    QString org;
    QString birthday;
    QString jobTitle;
    QString url;

    bool operator==(const QrVCardFormModel&) const = default;
};
