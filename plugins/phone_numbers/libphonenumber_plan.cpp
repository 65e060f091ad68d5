#include "domain/creation/forms/phone_numbers.h"

#include <phonenumbers/phonenumberutil.h>

#include <set>
#include <string>

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

namespace {

bool parse(const PhoneNumberValue& number, PhoneNumber& parsed) {
    return PhoneNumberUtil::GetInstance()->Parse(number.nationalNumber.toStdString(), number.country.toStdString(),
                                                 &parsed) == PhoneNumberUtil::NO_PARSING_ERROR;
}

}  // namespace

bool PhoneNumbers::isValid(const PhoneNumberValue& number) {
    PhoneNumber parsed;
    return isKnownRegion(number.country) && parse(number, parsed) &&
           PhoneNumberUtil::GetInstance()->IsValidNumberForRegion(parsed, number.country.toStdString());
}

QString PhoneNumbers::international(const PhoneNumberValue& number) {
    PhoneNumber parsed;
    if (number.isEmpty() || !parse(number, parsed))
        return {};
    std::string formatted;
    PhoneNumberUtil::GetInstance()->Format(parsed, PhoneNumberUtil::E164, &formatted);
    return QString::fromStdString(formatted);
}

QStringList PhoneNumbers::regions() {
    std::set<std::string> supported;
    PhoneNumberUtil::GetInstance()->GetSupportedRegions(&supported);
    QStringList regions;
    for (const std::string& region : supported)
        regions.append(QString::fromStdString(region));
    return regions;
}

bool PhoneNumbers::isKnownRegion(const QString& region) { return callingCode(region) != 0; }

int PhoneNumbers::callingCode(const QString& region) {
    if (region.size() != 2)
        return 0;
    return PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(region.toStdString());
}
