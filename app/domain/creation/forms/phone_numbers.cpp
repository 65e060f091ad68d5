#include "domain/creation/forms/phone_numbers.h"

#include "core/plugins/feature_libraries.h"
#include "domain/creation/forms/phone_number_plan.h"

namespace {

// The plans of libTivoraPhoneNumbers.so, opened on first use. Without that library no number is
// valid and no region known.
const PhoneNumberPlan* plan() {
    static auto* const entry =
        FeatureLibraries::phoneNumbers().entryOrNull<const PhoneNumberPlan*()>("tivora_phone_number_plan");
    static const PhoneNumberPlan* const opened = entry ? entry() : nullptr;
    return opened;
}

}  // namespace

bool PhoneNumbers::available() { return plan() != nullptr; }

bool PhoneNumbers::isValid(const PhoneNumberValue& number) {
    return isKnownRegion(number.country) && plan()->isValidForRegion(number);
}

QString PhoneNumbers::international(const PhoneNumberValue& number) {
    if (number.isEmpty() || !plan())
        return {};
    return plan()->international(number);
}

QStringList PhoneNumbers::regions() { return plan() ? plan()->regions() : QStringList(); }

bool PhoneNumbers::isKnownRegion(const QString& region) { return callingCode(region) != 0; }

int PhoneNumbers::callingCode(const QString& region) {
    if (region.size() != 2 || !plan())
        return 0;
    return plan()->callingCode(region);
}

std::optional<PhoneNumberValue> PhoneNumbers::fromInternational(const QString& digits) {
    if (!plan())
        return std::nullopt;
    auto number = plan()->fromInternational(digits);
    // Calling codes of no country (international freephone "+800") have no place in the field.
    if (number && !isKnownRegion(number->country))
        return std::nullopt;
    return number;
}
