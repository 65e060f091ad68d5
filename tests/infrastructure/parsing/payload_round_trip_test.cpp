/*
 * Builds Url, Phone, Text, Sms, Email, Wifi and Location records in code and checks that each
 * payload scans back to a record of the same type with the same fields. expectRoundTrip does each
 * check through one test::ScanningContainer, comparing the serialized type name and the serialized
 * fields. The cases favour values the payload formats must escape or format carefully: reserved
 * characters, non-ASCII text, empty values and floating-point coordinates.
 */
#include "domain/codes/email_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/phone_code.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/text_code.h"
#include "domain/codes/url_code.h"
#include "domain/codes/wifi_code.h"
#include "scanning_container.h"

#include <gtest/gtest.h>

namespace {

// A created record's payload, scanned, gives a record of the same type with the same fields.
void expectRoundTrip(const test::ScanningContainer& container, const CodeObject& built) {
    const auto scanned = container.scan(built.message());
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->serializeCodeObjectDataType(), built.serializeCodeObjectDataType())
        << built.message().toStdString();
    EXPECT_EQ(scanned->serializeFields(), built.serializeFields()) << built.message().toStdString();
}

TEST(PayloadRoundTripTest, LinksPhonesAndTexts) {
    const test::ScanningContainer container;
    // The URLs mix raw blanks, non-ASCII characters, an emoji, quotes, angle brackets, an encoded
    // "&" and a port, and each must come back as written.
    for (const char* url :
         {"https://example.com", "https://example.com/a b?q=ü&x=a%26b#top", "http://example.com:8080/",
          "ftp://files.example.org/x.txt", "https://example.com/päth/😀?q=\"quoted\" <tag>"})
        expectRoundTrip(container, UrlCode(test::created(), {.url = QString::fromUtf8(url)}));
    for (const char* number : {"+1 555 0100", "0123456789", "+44(20)7946-0958"})
        expectRoundTrip(container, PhoneCode(test::created(), QString::fromUtf8(number)));
    // The empty text and the one with "a: b" still have to read back as text, not as another
    // format.
    for (const char* text : {"Hello world", "", "two\nlines", "Ünïcødé 😀", "a: b"})
        expectRoundTrip(container, TextCode(test::created(), QString::fromUtf8(text)));
}

TEST(PayloadRoundTripTest, Messages) {
    const test::ScanningContainer container;
    // The bodies hold ":", "," and a line break, which must not break the number or body apart.
    const SmsCode::Fields smsCases[] = {
        {.numbers = {QStringLiteral("+15550100")}},
        {.numbers = {QStringLiteral("+15550100")}, .body = QStringLiteral("Running late: 10 min, sorry")},
        {.numbers = {QStringLiteral("555")}, .body = QStringLiteral("two\nlines")},
    };
    for (const auto& fields : smsCases)
        expectRoundTrip(container, SmsCode(test::created(), fields));

    const QStringList to{QStringLiteral("a@example.com")};
    // Cases cover one recipient alone, a subject only, several recipients with cc and bcc, and a
    // body only. The third puts "&", "%", "?", "=", "#" and "+" into subject and body, which a
    // mailto query would otherwise split or decode.
    const EmailCode::Fields emailCases[] = {
        {.tos = to},
        {.tos = to, .subject = QStringLiteral("Hello")},
        {.tos = QStringList{QStringLiteral("a@example.com"), QStringLiteral("b@example.com")},
         .ccs = QStringList{QStringLiteral("c@example.com")},
         .bccs = QStringList{QStringLiteral("d@example.com")},
         .subject = QStringLiteral("Q&A: 100% sure?"),
         .body = QStringLiteral("Line 1\nLine 2 = done & dusted #1 + more")},
        {.tos = to, .body = QStringLiteral("only a body")},
    };
    for (const auto& fields : emailCases)
        expectRoundTrip(container, EmailCode(test::created(), fields));
}

TEST(PayloadRoundTripTest, NetworksAndPlaces) {
    const test::ScanningContainer container;
    // Cases cover a WPA network, an open network with no password, and one with an empty password,
    // which must stay distinct after the scan. They also cover reserved characters in SSID and
    // password with hidden set, and an EAP network with identity, anonymous identity and both
    // methods.
    const WifiCode::Fields wifiCases[] = {
        {.ssid = QStringLiteral("Home"),
         .networkEncryption = QStringLiteral("WPA"),
         .password = QStringLiteral("secret123")},
        {.ssid = QStringLiteral("Cafe"), .networkEncryption = QString()},
        {.ssid = QStringLiteral("Cafe"), .networkEncryption = QString(), .password = QString()},
        {.ssid = QStringLiteral("My;Net,\"1\": x"),
         .networkEncryption = QStringLiteral("WPA"),
         .password = QStringLiteral(R"(p;a,s:s\w"o"rd;)"),
         .hidden = true},
        {.ssid = QStringLiteral("Corp"),
         .networkEncryption = QStringLiteral("WPA2-EAP"),
         .password = QStringLiteral("pw"),
         .hidden = false,
         .identity = QStringLiteral(R"(DOMAIN\alice)"),
         .anonymousIdentity = QStringLiteral("anon"),
         .eapMethod = QStringLiteral("PEAP"),
         .phase2Method = QStringLiteral("MSCHAPV2")},
    };
    for (const auto& fields : wifiCases)
        expectRoundTrip(container, WifiCode(test::created(), fields));

    // The coordinates are compared after a text round trip. Values such as 0.1 + 0.2 and
    // -179.99999999 need enough digits to read back as the same double.
    const LocationCode::Fields locationCases[] = {
        {.latitude = 40.0, .longitude = -3.5},
        {.latitude = 48.858844, .longitude = 2.294351, .altitude = 330.0},
        {.latitude = -33.86882, .longitude = 151.20929, .altitude = -12.25},
        {.latitude = 0.1 + 0.2, .longitude = -179.99999999},
        // Tiny coordinates are written as plain decimals, never in exponent form.
        {.latitude = 1e-7, .longitude = 2.5},
        {.latitude = -2.5e-9, .longitude = 1e-12, .altitude = 1e-7},
    };
    for (const auto& fields : locationCases)
        expectRoundTrip(container, LocationCode(test::created(), fields));
}

}  // namespace
