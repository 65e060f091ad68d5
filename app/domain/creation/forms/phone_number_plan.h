#pragma once

#include "domain/creation/forms/phone_number_value.h"

#include <QStringList>

#include <optional>

// The phone numbering plans as a library of them answers, behind PhoneNumbers.
class PhoneNumberPlan {
public:
    virtual ~PhoneNumberPlan() = default;

    virtual bool isValidForRegion(const PhoneNumberValue& number) const = 0;
    // E.164, or the empty text when the number cannot be read.
    virtual QString international(const PhoneNumberValue& number) const = 0;
    virtual QStringList regions() const = 0;
    // 0 for an unknown region.
    virtual int callingCode(const QString& region) const = 0;
    // The number that the digits after "+" hold: the region whose plan takes it (else the main
    // region of its calling code) and the national significant number; nothing when no region
    // has that calling code.
    virtual std::optional<PhoneNumberValue> fromInternational(const QString& digits) const = 0;
};
