// libTivoraPhoneNumbers.so: the numbering plans of libphonenumber, opened by the app on the first
// use of a phone number so that libphonenumber, protobuf and Abseil load only then.
#include "domain/creation/forms/phone_number_plan.h"

#include <phonenumbers/phonenumberutil.h>

#include <set>
#include <string>

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

namespace {

const std::string unknownRegion = "ZZ";

bool parse(const PhoneNumberValue& number, PhoneNumber& parsed) {
    return PhoneNumberUtil::GetInstance()->Parse(number.nationalNumber.toStdString(), number.country.toStdString(),
                                                 &parsed) == PhoneNumberUtil::NO_PARSING_ERROR;
}

class LibphonenumberPlan : public PhoneNumberPlan {
public:
    bool isValidForRegion(const PhoneNumberValue& number) const override {
        PhoneNumber parsed;
        return parse(number, parsed) &&
               PhoneNumberUtil::GetInstance()->IsValidNumberForRegion(parsed, number.country.toStdString());
    }

    QString international(const PhoneNumberValue& number) const override {
        PhoneNumber parsed;
        if (!parse(number, parsed))
            return {};
        std::string formatted;
        PhoneNumberUtil::GetInstance()->Format(parsed, PhoneNumberUtil::E164, &formatted);
        return QString::fromStdString(formatted);
    }

    QStringList regions() const override {
        std::set<std::string> supported;
        PhoneNumberUtil::GetInstance()->GetSupportedRegions(&supported);
        QStringList regions;
        for (const std::string& region : supported)
            regions.append(QString::fromStdString(region));
        return regions;
    }

    int callingCode(const QString& region) const override {
        return PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(region.toStdString());
    }

    std::optional<PhoneNumberValue> fromInternational(const QString& digits) const override {
        const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
        PhoneNumber parsed;
        std::string region;
        if (util.Parse((QChar(u'+') + digits).toStdString(), unknownRegion, &parsed) == PhoneNumberUtil::NO_PARSING_ERROR) {
            util.GetRegionCodeForNumber(parsed, &region);
            if (region == unknownRegion)
                util.GetRegionCodeForCountryCode(parsed.country_code(), &region);
            std::string national;
            util.GetNationalSignificantNumber(parsed, &national);
            return PhoneNumberValue{QString::fromStdString(region), QString::fromStdString(national)};
        }
        // Too short or too long for any plan: calling codes are prefix-free, so the first digits
        // that name a region are the calling code, and the rest is kept as it is.
        for (qsizetype length = 1; length <= 3 && length <= digits.size(); ++length) {
            util.GetRegionCodeForCountryCode(digits.left(length).toInt(), &region);
            if (region != unknownRegion)
                return PhoneNumberValue{QString::fromStdString(region), digits.mid(length)};
        }
        return std::nullopt;
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT const PhoneNumberPlan* tivora_phone_number_plan() {
    static const LibphonenumberPlan plan;
    return &plan;
}
