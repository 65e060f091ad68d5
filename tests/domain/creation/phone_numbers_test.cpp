/*
 * Checks phone number handling: whether a national number is valid for the country it is paired
 * with, how the international form is built, and which regions and calling codes are known. Each
 * case checks validity twice, once directly and once through the form validator, which must report
 * an error exactly when the number is invalid.
 */
#include "domain/creation/forms/form_validators.h"
#include "domain/creation/forms/phone_numbers.h"

#include <gtest/gtest.h>

namespace {

PhoneNumberValue number(const char* country, const char* national) {
    return {QString::fromLatin1(country), QString::fromLatin1(national)};
}

TEST(PhoneNumbersTest, ValidityIsForTheNumbersCountry) {
    const struct {
        PhoneNumberValue phone;
        bool valid;
    } cases[] = {
        {number("US", "2015550123"), true},  {number("US", "1234567"), false},   {number("US", "0015550123"), false},
        {number("GB", "07400123456"), true}, {number("GB", "7400123456"), true}, {number("GB", "12345"), false},
        {number("IT", "0212345678"), true},  {number("IT", "3123456789"), true}, {number("IT", "123"), false},
        {number("ZZ", "2015550123"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PhoneNumbers::isValid(c.phone), c.valid)
            << c.phone.country.toStdString() << " " << c.phone.nationalNumber.toStdString();
        // has_value() means the validator returned an error, so it must be the inverse of
        // validity.
        EXPECT_EQ(FormValidators::phoneNumberValidator(FormValue(c.phone)).has_value(), !c.valid);
    }
    // An empty national number gets no error from this validator, unlike the invalid cases above.
    EXPECT_FALSE(FormValidators::phoneNumberValidator(FormValue(number("US", ""))));
}

TEST(PhoneNumbersTest, InternationalFormDropsOnlyATrunkPrefix) {
    // GB drops the leading 0 after +44, while IT keeps its leading 0 after +39, so 0212345678
    // becomes +390212345678.
    EXPECT_EQ(PhoneNumbers::international(number("GB", "07400123456")), QStringLiteral("+447400123456"));
    EXPECT_EQ(PhoneNumbers::international(number("IT", "0212345678")), QStringLiteral("+390212345678"));
    EXPECT_EQ(PhoneNumbers::international(number("US", "2015550123")), QStringLiteral("+12015550123"));
    EXPECT_EQ(PhoneNumbers::international(number("US", "")), QString());
}

TEST(PhoneNumbersTest, RegionsAndCallingCodes) {
    const QStringList regions = PhoneNumbers::regions();
    EXPECT_GT(regions.size(), 200);
    EXPECT_TRUE(regions.contains(QStringLiteral("XK")));
    EXPECT_EQ(PhoneNumbers::callingCode(QStringLiteral("GB")), 44);
    EXPECT_EQ(PhoneNumbers::callingCode(QStringLiteral("IT")), 39);
    // A region without a calling code yields 0 rather than failing.
    EXPECT_EQ(PhoneNumbers::callingCode(QStringLiteral("DD")), 0);
    EXPECT_FALSE(PhoneNumbers::isKnownRegion(QStringLiteral("419")));
}

}  // namespace
