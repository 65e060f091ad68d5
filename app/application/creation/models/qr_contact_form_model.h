/*
 * Holds the MECARD contact form's fields. The phone number starts as country "US" with an empty
 * national number, and rawModel falls back to that value.
 */
#pragma once

#include "domain/creation/forms/phone_number_value.h"
#include <QString>

// The values of the MECARD contact form.
struct QrContactFormModel {
    QString name;
    QString pronunciation;
    PhoneNumberValue phoneNumber = {QStringLiteral("US"), {}};
    QString email;
    QString address;
    QString note;
    QString org;
    QString birthday;
    QString url;

    bool operator==(const QrContactFormModel&) const = default;
};
