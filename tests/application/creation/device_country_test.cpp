/*
 * Checks DeviceCountry, built from a function that returns the device's language tags, and how a
 * prefixed phone field takes its start country. The first tag decides the region; some tags
 * resolve to a different code ("de-DD" to DE, "my-BU" to MM, "fr-FX" to FR), and a tag without a
 * region, an empty list or an unknown region gives US, the last also logging a warning.
 */
#include "application/creation/forms/device_country.h"
#include "application/creation/models/qr_prefixed_phone_field_form_model_form.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// Filled by recordWarning while it is the installed handler; the test clears it first.
QStringList loggedWarnings;

// Keeps warnings only, so other messages cannot break the equality check.
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        loggedWarnings.append(message);
}

// The lambda captures its own copy of the list, so it stays valid after this call.
QString countryFor(QStringList languages) {
    return DeviceCountry([languages] { return languages; }).country();
}

// Only the first language counts: "it-IT", "en-GB" gives IT and the reverse gives GB.
TEST(DeviceCountryTest, RegionOfTheFirstLanguage) {
    const struct {
        QStringList languages;
        const char* country;
    } cases[] = {
        {{"en-GB", "it-IT"}, "GB"}, {{"zh-Hant-TW"}, "TW"}, {{"de-DD"}, "DE"}, {{"my-BU"}, "MM"},
        {{"fr-FX"}, "FR"},          {{"en"}, "US"},         {{}, "US"},        {{"it-IT", "en-GB"}, "IT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countryFor(c.languages), QString::fromLatin1(c.country)) << c.languages.join(',').toStdString();
}

// "es-419" carries a numeric region that has no country code.
TEST(DeviceCountryTest, AnUnknownRegionIsLoggedAndGivesUS) {
    loggedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    const QString country = countryFor({QStringLiteral("es-419")});
    // The previous handler is restored before the expectations, so later tests log as usual.
    qInstallMessageHandler(previous);
    EXPECT_EQ(country, QStringLiteral("US"));
    EXPECT_EQ(loggedWarnings, QStringList{QStringLiteral("Could not find country code for 419")});
}

// adoptStartCountry only takes effect while no country is set: after setPhone picks IT, GB is
// ignored, and on a fresh form GB is adopted and a later DE is ignored. The phone starts with only
// the required error, and "0740" is refused as a bad number.
TEST(DeviceCountryTest, TheStartCountryIsAdoptedOnceAndNeverReplacesAPick) {
    QrPrefixedPhoneFieldFormModelForm form(QrPrefixedPhoneFieldFormModel{});
    FormControl& phone = form.phoneControl();
    EXPECT_EQ(phone.errorKeys(), QStringList{QStringLiteral("required")});
    phone.setPhone(QStringLiteral("IT"), {});
    phone.adoptStartCountry(QStringLiteral("GB"));
    EXPECT_EQ(phone.phoneCountry(), QStringLiteral("IT"));

    QrPrefixedPhoneFieldFormModelForm fresh(QrPrefixedPhoneFieldFormModel{});
    fresh.phoneControl().adoptStartCountry(QStringLiteral("GB"));
    EXPECT_EQ(fresh.phoneControl().phoneCountry(), QStringLiteral("GB"));
    fresh.phoneControl().adoptStartCountry(QStringLiteral("DE"));
    EXPECT_EQ(fresh.phoneControl().phoneCountry(), QStringLiteral("GB"));
    fresh.phoneControl().setPhone(QStringLiteral("GB"), QStringLiteral("07400123456"));
    EXPECT_TRUE(fresh.form().valid());
    fresh.phoneControl().setPhone(QStringLiteral("GB"), QStringLiteral("0740"));
    EXPECT_EQ(fresh.phoneControl().errorKeys(), QStringList{QStringLiteral("bad_phone_number_validation")});
}

}  // namespace
