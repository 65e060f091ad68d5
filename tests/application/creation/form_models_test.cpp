/*
 * Checks the QR code entry forms: cross-field rules such as one-of groups, encryption-dependent
 * passwords and calendar end dates; length limits and the order of error keys; disabled controls;
 * when errors show; and the raw model's defaults and updates. Each test builds a form from an
 * empty or given model and drives it through its named controls, reading errors from the controls
 * and the form.
 */
#include "application/creation/models/qr_calendar_form_model_form.h"
#include "application/creation/models/qr_email_form_model_form.h"
#include "application/creation/models/qr_linkedin_form_model_form.h"
#include "application/creation/models/qr_location_form_model_form.h"
#include "application/creation/models/qr_spotify_form_model_form.h"
#include "application/creation/models/qr_text_form_model_form.h"
#include "application/creation/models/qr_url_form_model_form.h"
#include "application/creation/models/qr_vcard_form_model_form.h"
#include "application/creation/models/qr_wifi_form_model_form.h"
#include "resources/l10n/intl.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Key shared by the groups where at least one of several fields must have text.
const QString requiresOneOf = QStringLiteral("requires_one_of");

// An empty vCard is invalid, yet after markAllAsTouched no control shows its requires_one_of
// error. Whitespace-only text does not count as filled. Once name has text the other members
// clear, and emptying it again brings the error back on city.
TEST(FormModelsTest, EmptyVCardIsHeldBackSilentlyUntilOneFieldHasText) {
    QrVCardFormModelForm form(QrVCardFormModel{});
    EXPECT_FALSE(form.form().valid());
    form.form().markAllAsTouched();
    for (const FormControl* control : form.form().controls()) {
        if (control->name() == QLatin1String("phoneNumber") || control->name() == QLatin1String("name")) {
            EXPECT_EQ(control->errorKeys(), QStringList{requiresOneOf}) << control->name().toStdString();
        }
        EXPECT_FALSE(control->showErrors()) << control->name().toStdString();
    }
    form.nameControl().setText(QStringLiteral("   "));
    EXPECT_FALSE(form.form().valid());
    form.nameControl().setText(QStringLiteral("A"));
    EXPECT_TRUE(form.form().valid());
    EXPECT_TRUE(form.cityControl().errorKeys().isEmpty());
    form.nameControl().setText({});
    EXPECT_EQ(form.cityControl().errorKeys(), QStringList{requiresOneOf});
}

// The one-of error is reported both at form level and on the track control; filling the track also
// clears the artist's.
TEST(FormModelsTest, SpotifyNeedsAnArtistOrATrack) {
    QrSpotifyFormModelForm form(QrSpotifyFormModel{});
    EXPECT_EQ(form.form().errors().keys(), QStringList{requiresOneOf});
    EXPECT_EQ(form.trackControl().errorKeys(), QStringList{requiresOneOf});
    form.trackControl().setText(QStringLiteral("Song"));
    EXPECT_TRUE(form.form().valid());
    EXPECT_TRUE(form.artistControl().errorKeys().isEmpty());
}

// WPA2 and WPA refuse a 7-character password and accept 8; an empty password, WEP and nopass carry
// no such rule. The rule sits on the password control, so form-level errors stay empty.
TEST(FormModelsTest, WifiPasswordRuleFollowsTheEncryption) {
    QrWifiFormModelForm form(QrWifiFormModel{});
    const QString key = QStringLiteral("invalid_wpa2_password");
    const struct {
        const char* encryption;
        const char* password;
        bool refused;
    } cases[] = {
        {"WPA2", "1234567", true}, {"WPA", "1234567", true},  {"WPA2", "12345678", false},
        {"WPA2", "", false},       {"WEP", "1234567", false}, {"nopass", "1", false},
    };
    form.ssidControl().setText(QStringLiteral("Home"));
    for (const auto& c : cases) {
        form.networkEncryptionControl().setText(QString::fromLatin1(c.encryption));
        form.passwordControl().setText(QString::fromLatin1(c.password));
        EXPECT_EQ(form.passwordControl().errorKeys().contains(key), c.refused) << c.encryption << " " << c.password;
        EXPECT_EQ(form.form().valid(), !c.refused);
        EXPECT_TRUE(form.form().errors().isEmpty());
    }
    // Changing only the encryption re-validates the password: "1234567" under WPA2 is refused,
    // then accepted under WEP.
    form.networkEncryptionControl().setText(QStringLiteral("WPA2"));
    form.passwordControl().setText(QStringLiteral("1234567"));
    form.networkEncryptionControl().setText(QStringLiteral("WEP"));
    EXPECT_TRUE(form.passwordControl().errorKeys().isEmpty());
}

// The en_US locale is set first because the date texts are read in its format, with a narrow
// no-break space before PM.
TEST(FormModelsTest, CalendarEndDateRules) {
    Intl::setDefaultLocale(QStringLiteral("en_US"));
    QrCalendarFormModelForm form(QrCalendarFormModel{});
    form.summaryControl().setText(QStringLiteral("Meeting"));
    EXPECT_EQ(form.endDateControl().errorKeys(), QStringList{QStringLiteral("required")});
    const QString start = QString::fromUtf16(u"12/14/2026, 3:05\u202fPM");
    form.startDateControl().setText(start);
    // An end equal to the start is valid; one minute earlier raises the error on both the end
    // control and the form, and moving the start back to 3:00 clears it.
    form.endDateControl().setText(start);
    EXPECT_TRUE(form.form().valid());
    form.endDateControl().setText(QString::fromUtf16(u"12/14/2026, 3:04\u202fPM"));
    const QStringList endBeforeStart{QStringLiteral("end_date_must_be_after_start_date")};
    EXPECT_EQ(form.endDateControl().errorKeys(), endBeforeStart);
    EXPECT_EQ(form.form().errors().keys(), endBeforeStart);
    form.startDateControl().setText(QString::fromUtf16(u"12/14/2026, 3:00\u202fPM"));
    EXPECT_TRUE(form.form().valid());
    // Clearing the end leaves only required, not the ordering error.
    form.endDateControl().setText(QString());
    EXPECT_EQ(form.endDateControl().errorKeys(), QStringList{QStringLiteral("required")});
}

// A 2701-character URL fails both checks, malformed before maxLength, with limit 2700 and length
// 2701. 2500 emoji, each two UTF-16 units, still pass as text. An '&' in an email subject is
// forbidden, and a location of -5, 12.5 is valid.
TEST(FormModelsTest, LengthLimitsAndErrorOrder) {
    QrUrlFormModelForm url(QrUrlFormModel{QString(2701, QLatin1Char('a'))});
    EXPECT_EQ(url.urlControl().errorKeys(),
              (QStringList{QStringLiteral("malformed_url_validation"), QStringLiteral("maxLength")}));
    EXPECT_EQ(url.urlControl().errors().value(QStringLiteral("maxLength")).toMap(),
              (ValueMap{{QStringLiteral("requiredLength"), 2700}, {QStringLiteral("actualLength"), 2701}}));
    QrTextFormModelForm text(QrTextFormModel{QString::fromUtf16(u"\U0001F600").repeated(2500)});
    EXPECT_TRUE(text.form().valid());

    QrEmailFormModelForm email(QrEmailFormModel{});
    email.toControl().setText(QStringLiteral("a@example.com"));
    email.subjectControl().setText(QStringLiteral("Tom & Jerry"));
    EXPECT_EQ(email.subjectControl().errorKeys(), QStringList{QStringLiteral("forbidden_character_validation")});
    QrLocationFormModelForm location(QrLocationFormModel{QStringLiteral("-5"), QStringLiteral("12.5"), {}});
    EXPECT_TRUE(location.form().valid());
}

// profileType starts absent. Disabled controls no longer affect validity and are left out of the
// value, so only profileIdentifier and profileType remain; disabling the whole form sets its
// status to DISABLED.
TEST(FormModelsTest, DisabledControlsLeaveValidityAndValue) {
    QrLinkedinFormModelForm form(QrLinkedinFormModel{});
    EXPECT_FALSE(form.rawModel().profileType.has_value());
    EXPECT_FALSE(form.form().valid());
    form.companyIdentifierControl().setEnabled(false);
    form.jobIdentifierControl().setEnabled(false);
    form.profileIdentifierControl().setText(QStringLiteral("jane"));
    form.profileTypeControl().setText(QStringLiteral("personal"));
    EXPECT_TRUE(form.form().valid());
    EXPECT_EQ(form.form().value().keys(),
              (QStringList{QStringLiteral("profileIdentifier"), QStringLiteral("profileType")}));
    EXPECT_EQ(form.companyIdentifierControl().status(), QStringLiteral("DISABLED"));
    EXPECT_EQ(form.rawModel().profileType, QStringLiteral("personal"));
    form.form().setEnabled(false);
    EXPECT_EQ(form.form().status(), QStringLiteral("DISABLED"));
}

// The required error exists from the start but shows only after markAsTouched, which emits
// errorsShownChanged at least once.
TEST(FormModelsTest, ErrorsShowOnlyOnceTouched) {
    QrUrlFormModelForm form(QrUrlFormModel{});
    FormControl& url = form.urlControl();
    EXPECT_EQ(url.errorKeys(), QStringList{QStringLiteral("required")});
    EXPECT_FALSE(url.showErrors());
    QSignalSpy shown(&url, &FormControl::errorsShownChanged);
    url.markAsTouched();
    EXPECT_TRUE(url.showErrors());
    EXPECT_EQ(url.shownErrorKey(), QStringLiteral("required"));
    EXPECT_GE(shown.count(), 1);
}

// Wi-Fi starts as WPA2 and not hidden, and an empty value keeps WPA2 in the raw model. The vCard
// phone starts as US with no number. After updateValue and commitInitial both the raw model and
// the model equal the filled one, which is valid since city has text.
TEST(FormModelsTest, RawModelDefaultsAndUpdateValue) {
    QrWifiFormModelForm wifi(QrWifiFormModel{});
    EXPECT_EQ(wifi.rawModel().networkEncryption, QStringLiteral("WPA2"));
    EXPECT_FALSE(wifi.rawModel().hidden);
    wifi.networkEncryptionControl().setValue(FormValue());
    EXPECT_EQ(wifi.rawModel().networkEncryption, QStringLiteral("WPA2"));

    QrVCardFormModelForm vcard(QrVCardFormModel{});
    EXPECT_EQ(vcard.rawModel().phoneNumber, (PhoneNumberValue{QStringLiteral("US"), {}}));
    QrVCardFormModel filled;
    filled.city = QStringLiteral("Oslo");
    vcard.updateValue(filled);
    vcard.commitInitial(filled);
    EXPECT_EQ(vcard.rawModel(), filled);
    EXPECT_EQ(vcard.model(), filled);
    EXPECT_TRUE(vcard.form().valid());
    EXPECT_EQ(vcard.cityControlPath(), QStringLiteral("city"));
}

}  // namespace
