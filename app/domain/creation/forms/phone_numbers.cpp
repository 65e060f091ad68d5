#include "domain/creation/forms/phone_numbers.h"

#include "core/plugins/feature_library.h"
#include "domain/creation/forms/phone_number_plan.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPhoneNumbers, "tivora.phone_numbers")

// The plans of libTivoraPhoneNumbers.so, opened on first use. Without that library the error is
// logged once and no number is valid and no region known.
const PhoneNumberPlan* plan() {
    static FeatureLibrary library(QStringLiteral("libTivoraPhoneNumbers.so"), QStringLiteral("Phone numbers"));
    static auto* const entry = library.entryOrNull<const PhoneNumberPlan*()>("tivora_phone_number_plan", lcPhoneNumbers);
    static const PhoneNumberPlan* const opened = entry ? entry() : nullptr;
    return opened;
}

}  // namespace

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
