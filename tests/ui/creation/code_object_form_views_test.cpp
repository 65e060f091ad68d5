/*
 * Checks what each kind's form builds from typed input. build() opens the creation screen, types
 * the values and calls the form view's submit() directly, so records are produced without saving
 * them or going through the result flow. The tests cover the exact payload of each kind, including
 * computed barcode check digits and trimming rules, record fields such as e-mail lists, Bluesky
 * handles and vCard parts, pasted e-mail line breaks, phone numbers in international form, the
 * spacing of the info line, Wi-Fi's hidden fields, validation errors, emptiness, stored colours,
 * and the factory's refusal of kinds that have no form.
 */
#include "code_creation_fixture.h"

#include "domain/codes/barcode.h"
#include "domain/codes/bluesky_code.h"
#include "domain/codes/contact_code.h"
#include "domain/codes/email_code.h"
#include "domain/codes/facebook_code.h"
#include "domain/codes/instagram_code.h"
#include "domain/codes/linkedin_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/vcard_code.h"
#include "domain/codes/viber_code.h"
#include "domain/codes/whatsapp_code.h"
#include "domain/codes/wifi_code.h"
#include "ui/creation/forms/code_object_form_view_factory.h"
#include "ui/widgets/text_entry.h"

#include <functional>

namespace {

using test::CodeCreationTest;

// The kinds' forms on the creation screen: what each builds from what was typed.
class CodeObjectFormViewsTest : public CodeCreationTest {
protected:
    // Opens the kind's form, types the values and submits it.
    std::shared_ptr<const CodeObject> build(CodeObjectDataType type,
                                            const std::vector<std::pair<QString, QString>>& values) {
        // EXPECT rather than ASSERT, since ASSERT cannot return from a function that returns a
        // value; a failed load then shows up as a null form view.
        EXPECT_TRUE(openCreation(type));
        for (const auto& [name, text] : values)
            enter(name, text);
        settle();
        // submit() returns null when the form does not build, which callers check with
        // ASSERT_TRUE.
        return formView()->submit();
    }
};

TEST_F(CodeObjectFormViewsTest, EachKindBuildsItsPayload) {
    struct Case {
        CodeObjectDataType type;
        std::vector<std::pair<QString, QString>> values;
        QString payload;
    };
    const Case cases[] = {
        {CodeObjectDataType::text, {{QStringLiteral("text"), QStringLiteral(" eleven ch ")}}, QStringLiteral(" eleven ch ")},
        {CodeObjectDataType::url, {{QStringLiteral("url"), QStringLiteral("example.com")}}, QStringLiteral("example.com")},
        {CodeObjectDataType::phoneNumber, {{QStringLiteral("number"), QStringLiteral("+12025550123")}},
         QStringLiteral("tel:+12025550123")},
        {CodeObjectDataType::sms,
         {{QStringLiteral("number"), QStringLiteral("+12025550123")}, {QStringLiteral("body"), QStringLiteral("Hi there")}},
         QStringLiteral("SMSTO:+12025550123:Hi there")},
        {CodeObjectDataType::email,
         {{QStringLiteral("to"), QStringLiteral("a@x.com  b@y.com")}, {QStringLiteral("subject"), QStringLiteral("Hi")},
          {QStringLiteral("body"), QStringLiteral("Body")}},
         QStringLiteral("mailto:a@x.com,b@y.com?subject=Hi&body=Body")},
        {CodeObjectDataType::instagram, {{QStringLiteral("field"), QStringLiteral("  john ")}},
         QStringLiteral("https://www.instagram.com/john")},
        {CodeObjectDataType::location,
         {{QStringLiteral("latitude"), QStringLiteral("52.52")}, {QStringLiteral("longitude"), QStringLiteral("13.405")}},
         QStringLiteral("geo:52.52,13.405")},
        {CodeObjectDataType::barcodeEan13, {{QStringLiteral("text"), QStringLiteral("4006381333931")}},
         QStringLiteral("4006381333931")},
        {CodeObjectDataType::barcodeUpcA, {{QStringLiteral("text"), QStringLiteral("03600029145")}},
         QStringLiteral("036000291452")},
        {CodeObjectDataType::barcodeUpcE, {{QStringLiteral("text"), QStringLiteral("0123456")}},
         QStringLiteral("01234565")},
        {CodeObjectDataType::barcodeEan8, {{QStringLiteral("text"), QStringLiteral("9638507")}},
         QStringLiteral("96385074")},
    };
    for (const Case& c : cases) {
        const auto code = build(c.type, c.values);
        ASSERT_TRUE(code) << CodeObjectDataTypes::toString(c.type).toStdString();
        EXPECT_EQ(code->message(), c.payload) << CodeObjectDataTypes::toString(c.type).toStdString();
        // No stored colours: two-dimensional codes are black on white; barcodes keep the default.
        EXPECT_EQ(code->codeObjectStyle(), CodeObjectStyle());
    }
}

TEST_F(CodeObjectFormViewsTest, RecordFieldsFollowTheKindsRules) {
    const auto email = std::dynamic_pointer_cast<const EmailCode>(
        build(CodeObjectDataType::email, {{QStringLiteral("to"), QStringLiteral(" a@x.com b@y.com ")},
                                          {QStringLiteral("subject"), QStringLiteral(" Hi ")},
                                          {QStringLiteral("body"), QStringLiteral("x")},
                                          {QStringLiteral("cc"), QString()}}));
    ASSERT_TRUE(email);
    // The recipients are split on whitespace and trimmed, while the subject below keeps its
    // spaces.
    EXPECT_EQ(email->tos(), (std::optional<QStringList>{{QStringLiteral("a@x.com"), QStringLiteral("b@y.com")}}));
    // An empty cc field gives no list at all, not an empty one.
    EXPECT_EQ(email->ccs(), std::nullopt);
    EXPECT_EQ(email->subject(), QStringLiteral(" Hi "));

    const auto facebook = std::dynamic_pointer_cast<const FacebookCode>(
        build(CodeObjectDataType::facebook, {{QStringLiteral("field"), QStringLiteral(" john ")}}));
    ASSERT_TRUE(facebook);
    // The Facebook id keeps its spaces, where the Instagram handle is trimmed.
    EXPECT_EQ(facebook->profileId(), QStringLiteral(" john "));

    // A bare name gets .bsky.social, a name already ending in .bsky is completed rather than
    // doubled, and a custom domain is only trimmed.
    for (const auto& [typed, handle] : {std::pair{QStringLiteral("alice"), QStringLiteral("alice.bsky.social")},
                                        std::pair{QStringLiteral("alice.bsky"), QStringLiteral("alice.bsky.social")},
                                        std::pair{QStringLiteral(" alice.example.com "), QStringLiteral("alice.example.com")}}) {
        const auto bluesky = std::dynamic_pointer_cast<const BlueskyCode>(
            build(CodeObjectDataType::bluesky, {{QStringLiteral("field"), typed}}));
        ASSERT_TRUE(bluesky) << typed.toStdString();
        EXPECT_EQ(bluesky->username(), handle);
    }

    const auto vcard = std::dynamic_pointer_cast<const VCardCode>(
        build(CodeObjectDataType::vcard, {{QStringLiteral("city"), QStringLiteral("Oslo")}}));
    ASSERT_TRUE(vcard && vcard->addresses());
    ASSERT_EQ(vcard->addresses()->size(), 1u);
    const VCardAddress& address = *vcard->addresses()->front();
    EXPECT_EQ(address.city, QStringLiteral("Oslo"));
    // Only the city was typed, so the one address holds nothing else and no phone list exists.
    EXPECT_FALSE(address.street || address.zipCode || address.state || address.country);
    EXPECT_FALSE(vcard->phoneNumbers());

    const auto location = std::dynamic_pointer_cast<const LocationCode>(
        build(CodeObjectDataType::location, {{QStringLiteral("latitude"), QStringLiteral("-33.9")},
                                             {QStringLiteral("longitude"), QStringLiteral("151.2")},
                                             {QStringLiteral("altitude"), QStringLiteral("58")}}));
    ASSERT_TRUE(location);
    // The optional altitude is parsed when it is given.
    EXPECT_EQ(location->altitude(), std::optional<double>(58));
}

// An e-mail address pasted with a line break comes into its field with a space for it; every
// form's e-mail field leaves that out of the code, as the Mail form does.
TEST_F(CodeObjectFormViewsTest, APastedEmailAddressLosesItsLineBreakInEveryForm) {
    // The last argument makes fit() turn the line break into a space, which is what the field
    // receives.
    const QString pasted = TextEntry::fit(QStringLiteral("x@y.org\n"), QString(), 0, true);
    ASSERT_EQ(pasted, QStringLiteral("x@y.org "));
    // Gives an empty string when the list is absent, so a missing address fails the comparison
    // instead of crashing.
    const auto firstOf = [](const std::optional<QStringList>& list) { return list ? list->value(0) : QString(); };
    const struct {
        CodeObjectDataType type;
        QString field;
        std::function<QString(const CodeObject&)> address;
        // Where the address stands in the code.
        QString inPayload;
    } cases[] = {
        {CodeObjectDataType::email, QStringLiteral("to"),
         [&](const CodeObject& code) { return firstOf(dynamic_cast<const EmailCode&>(code).tos()); },
         QStringLiteral("mailto:x@y.org?subject=Hi")},
        {CodeObjectDataType::contact, QStringLiteral("email"),
         [&](const CodeObject& code) { return firstOf(dynamic_cast<const ContactCode&>(code).emails()); },
         QStringLiteral("EMAIL:x@y.org;")},
        {CodeObjectDataType::vcard, QStringLiteral("email"),
         [](const CodeObject& code) {
             const auto& emails = dynamic_cast<const VCardCode&>(code).emails();
             return emails && !emails->empty() ? emails->front()->address.value_or(QString()) : QString();
         },
         QStringLiteral("EMAIL;TYPE=INTERNET:x@y.org\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CodeObjectDataTypes::toString(c.type).toStdString());
        // Room made first: GCC 12 warns falsely at -O3 when a list of one pair grows.
        std::vector<std::pair<QString, QString>> values;
        values.reserve(2);
        values.emplace_back(c.field, pasted);
        // What each form needs besides.
        if (c.type == CodeObjectDataType::email)
            values.emplace_back(QStringLiteral("subject"), QStringLiteral("Hi"));
        // The contact form is given a name as well.
        if (c.type == CodeObjectDataType::contact)
            values.emplace_back(QStringLiteral("name"), QStringLiteral("Ana"));
        const auto code = build(c.type, values);
        ASSERT_TRUE(code);
        EXPECT_EQ(c.address(*code), QStringLiteral("x@y.org"));
        EXPECT_TRUE(code->message().contains(c.inPayload)) << code->message().toStdString();
        // The address with its trailing space must appear nowhere in the payload.
        EXPECT_FALSE(code->message().contains(QStringLiteral("x@y.org "))) << code->message().toStdString();
    }
}

// A number typed the national way loses its trunk "0".
TEST_F(CodeObjectFormViewsTest, PhoneNumbersAreStoredInTheirInternationalForm) {
    // EXPECT is used inside because the lambda returns a value; "no record" comes back when submit
    // yields a null or another kind, so a mismatch shows in the failure output.
    const auto phoneOf = [this](CodeObjectDataType type, const QString& control, const QString& country,
                                const QString& national) -> QString {
        EXPECT_TRUE(openCreation(type));
        if (type == CodeObjectDataType::contact)
            enter(QStringLiteral("name"), QStringLiteral("Jo"));
        // setPhone sets the country and the national number together, as the phone field's picker
        // would.
        this->control(control).setPhone(country, national);
        settle();
        const auto code = formView()->submit();
        if (const auto viber = std::dynamic_pointer_cast<const ViberCode>(code))
            return viber->phoneNumber();
        if (const auto whatsapp = std::dynamic_pointer_cast<const WhatsappCode>(code))
            return whatsapp->phoneNumber();
        if (const auto contact = std::dynamic_pointer_cast<const ContactCode>(code))
            return contact->phoneNumbers() ? contact->phoneNumbers()->join(u',') : QString();
        if (const auto vcard = std::dynamic_pointer_cast<const VCardCode>(code))
            return vcard->phoneNumbers() ? vcard->phoneNumbers()->front()->number.value_or(QString()) : QString();
        return QStringLiteral("no record");
    };
    struct Case {
        CodeObjectDataType type;
        QString control, country, national, stored;
    };
    const Case cases[] = {
        {CodeObjectDataType::whatsapp, QStringLiteral("phone"), QStringLiteral("GB"), QStringLiteral("07400123456"),
         QStringLiteral("+447400123456")},
        {CodeObjectDataType::viber, QStringLiteral("phone"), QStringLiteral("DE"), QStringLiteral("030 123456"),
         QStringLiteral("+4930123456")},
        {CodeObjectDataType::contact, QStringLiteral("phoneNumber"), QStringLiteral("FR"), QStringLiteral("0612345678"),
         QStringLiteral("+33612345678")},
        {CodeObjectDataType::vcard, QStringLiteral("phoneNumber"), QStringLiteral("GB"), QStringLiteral("07400123456"),
         QStringLiteral("+447400123456")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(phoneOf(c.type, c.control, c.country, c.national), c.stored)
            << CodeObjectDataTypes::toString(c.type).toStdString() << ' ' << c.national.toStdString();
}

TEST_F(CodeObjectFormViewsTest, TheInformationLineStandsSixteenAboveTheFirstField) {
    for (const auto& [type, field] : {std::pair{CodeObjectDataType::vcard, QStringLiteral("vcard_name")},
                                      std::pair{CodeObjectDataType::barcodeEan13, QStringLiteral("barcode_ean13_text")}}) {
        ASSERT_TRUE(openCreation(type));
        settle();
        QQuickItem* info = item(QStringLiteral("infoCodeCreationTooltip"));
        QQuickItem* next = item(field);
        ASSERT_TRUE(info && next) << field.toStdString();
        ASSERT_TRUE(info->isVisible() && info->height() > 0);
        const qreal infoBottom = info->mapToScene(QPointF(0, info->height())).y();
        // The gap is measured in scene coordinates, so the containers between the two items do not
        // affect the 16.
        EXPECT_EQ(next->mapToScene(QPointF(0, 0)).y() - infoBottom, 16) << field.toStdString();
    }
}

TEST_F(CodeObjectFormViewsTest, WifiClearsItsHiddenFieldsAndReportsItsMethods) {
    ASSERT_TRUE(openCreation(CodeObjectDataType::wifi));
    enter(QStringLiteral("ssid"), QStringLiteral("Home"));
    enter(QStringLiteral("password"), QStringLiteral("secret123"));
    // Hidden EAP fields keep nothing of what they held.
    control(QStringLiteral("identity")).setText(QStringLiteral("left over"));
    settle();
    const auto wifi = std::dynamic_pointer_cast<const WifiCode>(formView()->submit());
    ASSERT_TRUE(wifi);
    // Nothing chose the encryption, so WPA2 is the form's starting value.
    EXPECT_EQ(wifi->networkEncryption(), QStringLiteral("WPA2"));
    EXPECT_EQ(wifi->password(), QStringLiteral("secret123"));
    EXPECT_FALSE(wifi->identity());
    EXPECT_FALSE(wifi->eapMethod());
    EXPECT_FALSE(wifi->hidden());
    const auto logged = events(QStringLiteral("create_wifi_code"));
    ASSERT_EQ(logged.size(), 1);
    // Analytics report "none" for the EAP and phase-2 choices while they are hidden.
    EXPECT_EQ(logged.first().parameters->value("wifi_eap_selected"), Value("none"));
    EXPECT_EQ(logged.first().parameters->value("wifi_phase2_selected"), Value("none"));
    EXPECT_EQ(logged.first().parameters->value("wifi_encryption_selected"), Value("WPA2"));

    // The encryption is picked on its wheel.
    auto* encryption = item(QStringLiteral("wifi_networkEncryption"));
    // The wheel is driven through its QML methods: open it, move to position 4, confirm; the
    // control then reads WPA2-EAN.
    QMetaObject::invokeMethod(encryption, "openPicker", Q_ARG(QVariant, false));
    encryption->setProperty("position", 4);
    QMetaObject::invokeMethod(encryption, "confirm", Q_ARG(QVariant, false));
    EXPECT_EQ(control(QStringLiteral("networkEncryption")).text(), QStringLiteral("WPA2-EAN"));
    settle();
    auto* eap = item(QStringLiteral("wifi_eapMethod"));
    QMetaObject::invokeMethod(eap, "openPicker", Q_ARG(QVariant, false));
    // Position 3 on the EAP wheel is PEAP, as the submit below confirms.
    eap->setProperty("position", 3);
    QMetaObject::invokeMethod(eap, "confirm", Q_ARG(QVariant, false));
    control(QStringLiteral("hidden")).setChecked(true);
    settle();
    // The EAP field appears once the enterprise encryption is chosen.
    EXPECT_TRUE(item(QStringLiteral("wifi_eapMethod"))->isVisible());
    saveCreationScreenshots(QStringLiteral("wifi_wpa2_ean"));
    const auto enterprise = std::dynamic_pointer_cast<const WifiCode>(formView()->submit());
    ASSERT_TRUE(enterprise);
    EXPECT_EQ(enterprise->eapMethod(), QStringLiteral("PEAP"));
    EXPECT_EQ(enterprise->hidden(), std::optional<bool>(true));
}

TEST_F(CodeObjectFormViewsTest, InvalidOrIncompleteEntriesBuildNothingAndShowTheirError) {
    struct Case {
        CodeObjectDataType type;
        QString control, input, kept, error;
    };
    const Case cases[] = {
        // Not completed: UPC-E must start with 0 or 1, and 11 digits are no EAN-13 entry.
        {CodeObjectDataType::barcodeUpcE, QStringLiteral("text"), QStringLiteral("2123456"), QStringLiteral("2123456"),
         QStringLiteral("wrong_start_validation")},
        {CodeObjectDataType::barcodeEan13, QStringLiteral("text"), QStringLiteral("40063813339"),
         QStringLiteral("40063813339"), QStringLiteral("minLength")},
        {CodeObjectDataType::url, QStringLiteral("url"), QString(), QString(), QStringLiteral("required")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(openCreation(c.type));
        enter(c.control, c.input);
        tapCreate();
        // A failing entry is left exactly as typed, not completed.
        EXPECT_EQ(control(c.control).text(), c.kept);
        EXPECT_EQ(control(c.control).shownErrorKey(), c.error) << c.input.toStdString();
        EXPECT_TRUE(created().isEmpty());
    }
    saveCreationScreenshots(QStringLiteral("url_errors"));

    // LinkedIn without a page kind: nothing is built and the screen stays.
    ASSERT_TRUE(openCreation(CodeObjectDataType::linkedin));
    enter(QStringLiteral("profileIdentifier"), QStringLiteral("someone"));
    tapCreate();
    EXPECT_TRUE(created().isEmpty());
    // submit() itself returns null here, with no field error named.
    EXPECT_FALSE(formView()->submit());
}

TEST_F(CodeObjectFormViewsTest, EmptinessColoursAndUnknownKinds) {
    ASSERT_TRUE(openCreation(CodeObjectDataType::wifi));
    // A Wi-Fi form is never empty on opening because its encryption is preset.
    EXPECT_FALSE(formView()->formIsEmpty());
    ASSERT_TRUE(openCreation(CodeObjectDataType::vcard));
    EXPECT_TRUE(formView()->formIsEmpty());
    // Even a one-digit national number makes the vCard form count as filled.
    control(QStringLiteral("phoneNumber")).setPhone(QStringLiteral("US"), QStringLiteral("2"));
    EXPECT_FALSE(formView()->formIsEmpty());
    saveCreationScreenshots(QStringLiteral("vcard"));

    test::waitFor(storage->write(QrColourPreferences::foregroundKey, Value(QStringLiteral("ffc90e0e"))));
    test::waitFor(storage->write(QrColourPreferences::backgroundKey, Value(QStringLiteral("not a colour"))));
    // The foreground is parsed from its hex string, and the background that cannot be read falls
    // back to white.
    EXPECT_EQ(formView()->qrStyle(), CodeObjectStyle(0xFFC90E0E, 0xFFFFFFFF));

    const CodeObjectFormViewFactory factory(storage, analytics);
    // Neither kind has a form, so the factory throws with the kind's name in the message, and
    // reaching the line after the call is a failure.
    for (const auto type : {CodeObjectDataType::productBarcode, CodeObjectDataType::undefined}) {
        try {
            factory.fromCodeObjectDataType(type);
            ADD_FAILURE() << "no view expected";
        } catch (const std::exception& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      QStringLiteral("Unknown code object type: ") + CodeObjectDataTypes::toString(type));
        }
    }
}

TEST_F(CodeObjectFormViewsTest, TheEan13FormShowsItsCompletedNumber) {
    ASSERT_TRUE(openCreation(CodeObjectDataType::barcodeEan13));
    enter(QStringLiteral("text"), QStringLiteral("400638133393"));
    tapCreate();
    ASSERT_TRUE(resultShown());
    AppRouter::instance().pop();
    // Back on the form, the field shows the completed number with its check digit 1, not the 12
    // digits typed.
    EXPECT_EQ(control(QStringLiteral("text")).text(), QStringLiteral("4006381333931"));
    saveCreationScreenshots(QStringLiteral("ean13"));
}

}  // namespace
