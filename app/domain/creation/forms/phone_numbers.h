#pragma once

#include "domain/creation/forms/phone_number_value.h"

#include <QString>
#include <QStringList>

#include <optional>

// The phone numbering plans (libphonenumber, opened on first use): validity, regions and calling
// codes.
namespace PhoneNumbers {

// Whether the plans could be opened; without them every answer below is "invalid" or "unknown".
bool available();

// Whether the national number is a valid number of the country.
bool isValid(const PhoneNumberValue& number);
// The number parsed for its country in E.164 form ("+447911123456"); the empty text when it
// cannot be read.
QString international(const PhoneNumberValue& number);
// Every region with a numbering plan, as ISO 3166 two-letter codes, in code order.
QStringList regions();
bool isKnownRegion(const QString& region);
// The calling code of the region without "+" (44 for "GB"); 0 for an unknown region.
int callingCode(const QString& region);
// The number written internationally by the digits after "+" ("33612345678": France,
// "612345678"); nothing when no known region has its calling code.
std::optional<PhoneNumberValue> fromInternational(const QString& digits);

}  // namespace PhoneNumbers
