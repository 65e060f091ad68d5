#include "domain/codes/url_code.h"
#include "scanning_container.h"

#include <gtest/gtest.h>

namespace {

QStringList list(std::initializer_list<const char*> items) {
    QStringList texts;
    for (const char* item : items)
        texts.append(QString::fromUtf8(item));
    return texts;
}

// Each payload as a generator or a person writes it, the record type it must become and the
// content fields it must hold (a null value: the field is absent).
struct Payload {
    const char* text;
    const char* type;
    ValueMap fields;
};

const Payload payloads[] = {
    // Web links.
    {"https://example.com", "url", {{"url", "https://example.com"}, {"urlTitle", Value()}}},
    {"https://example.com/path/to/page?x=1&y=2#frag",
     "url",
     {{"url", "https://example.com/path/to/page?x=1&y=2#frag"}}},
    {"http://example.com:8080/a?b=c", "url", {{"url", "http://example.com:8080/a?b=c"}}},
    {"https://www.example.com/search?q=a%26b", "url", {{"url", "https://www.example.com/search?q=a%26b"}}},
    {"https://example.com/caf%C3%A9?s=a%20b", "url", {{"url", "https://example.com/café?s=a b"}}},
    {"https://example.com/100%", "url", {{"url", "https://example.com/100%"}}},
    {"example.com", "url", {{"url", "http://example.com"}}},
    {"www.example.co.uk/shop?item=42", "url", {{"url", "http://www.example.co.uk/shop?item=42"}}},
    {"example.com:8443/admin", "url", {{"url", "http://example.com:8443/admin"}}},
    {"HTTPS://EXAMPLE.COM/UPPER", "url", {{"url", "HTTPS://EXAMPLE.COM/UPPER"}}},
    {"  https://example.com/trim  \n", "url", {{"url", "https://example.com/trim"}}},
    {"\xEF\xBB\xBFhttps://example.com/bom", "url", {{"url", "https://example.com/bom"}}},
    {"ftp://files.example.org/pub/file.txt", "url", {{"url", "ftp://files.example.org/pub/file.txt"}}},
    {"https://youtu.be/dQw4w9WgXcQ?t=42", "url", {{"url", "https://youtu.be/dQw4w9WgXcQ?t=42"}}},
    {"URL:https://example.com/x", "url", {{"url", "https://example.com/x"}}},
    {"URL:  word", "url", {{"url", "http://word"}}},
    {"URI:example.org", "url", {{"url", "http://example.org"}}},
    {R"(MEBKM:TITLE:Example Site;URL:https\://example.com/page;;)",
     "url",
     {{"url", "https://example.com/page"}, {"urlTitle", "Example Site"}}},
    {"MEBKM:URL:example.com;;", "url", {{"url", "http://example.com"}, {"urlTitle", Value()}}},
    {"URLTO:Example:https://example.com", "url", {{"url", "https://example.com"}, {"urlTitle", "Example"}}},
    {"urlto::example.org/x", "url", {{"url", "http://example.org/x"}, {"urlTitle", Value()}}},
    // Text that looks like a link but is not one.
    {"https://user:pass@example.com/", "text", {{"text", "https://user:pass@example.com/"}}},
    {"https://example.com/a b", "text", {{"text", "https://example.com/a b"}}},
    {"Visit example.com today", "text", {{"text", "Visit example.com today"}}},
    {"hello:123", "text", {{"text", "hello:123"}}},
    {"javascript:alert(1)", "text", {{"text", "javascript:alert(1)"}}},
    {"https://example.com/<script>", "text", {{"text", "https://example.com/<script>"}}},
    {"https://例え.jp", "text", {{"text", "https://例え.jp"}}},
    {"Hello world", "text", {{"text", "Hello world"}}},
    {"12345", "text", {{"text", "12345"}}},
    {"version:2", "text", {{"text", "version:2"}}},
    {"tel:", "text", {{"text", "tel:"}}},
    {"sms:", "text", {{"text", "sms:"}}},
    {"geo:91,0", "text", {{"text", "geo:91,0"}}},
    {"geo:abc,def", "text", {{"text", "geo:abc,def"}}},
    {"WIFI:T:WPA;P:x;;", "text", {{"text", "WIFI:T:WPA;P:x;;"}}},
    // Wi-Fi.
    {"WIFI:T:WPA;S:HomeNet;P:secret123;;",
     "wifi",
     {{"ssid", "HomeNet"},
      {"networkEncryption", "WPA"},
      {"password", "secret123"},
      {"hidden", Value()},
      {"identity", Value()},
      {"anonymousIdentity", Value()},
      {"eapMethod", Value()},
      {"phase2Method", Value()}}},
    {"WIFI:S:Cafe;T:nopass;P:;;", "wifi", {{"ssid", "Cafe"}, {"networkEncryption", ""}, {"password", ""}}},
    {"WIFI:S:Open;;", "wifi", {{"ssid", "Open"}, {"networkEncryption", ""}, {"password", Value()}}},
    {"WIFI:T:WEP;S:Old;P:abcde;H:true;;", "wifi", {{"networkEncryption", "WEP"}, {"hidden", true}}},
    {"WIFI:S:Net;T:WPA;P:pw;H:false;;", "wifi", {{"hidden", false}}},
    {R"(WIFI:T:WPA;S:My\;Net;P:pa\;ss\:w\\ord;;)", "wifi", {{"ssid", "My;Net"}, {"password", R"(pa;ss:w\ord)"}}},
    {"WIFI:T:WPA2-EAP;S:Corp;E:PEAP;PH2:MSCHAPV2;I:alice;A:anon;P:pw;;",
     "wifi",
     {{"networkEncryption", "WPA2-EAP"},
      {"eapMethod", "PEAP"},
      {"phase2Method", "MSCHAPV2"},
      {"identity", "alice"},
      {"anonymousIdentity", "anon"},
      {"password", "pw"}}},
    {"WIFI:T:WPA;S:Legacy;P:pw;H:MSCHAPV2;;", "wifi", {{"phase2Method", "MSCHAPV2"}, {"hidden", Value()}}},
    {"WIFI:S:Home;T:WPA;P:unterminated", "wifi", {{"password", "unterminated"}}},
    {"WIFI:S:Ünïcødé 📶;T:WPA;P:pässwörd;;", "wifi", {{"ssid", "Ünïcødé 📶"}, {"password", "pässwörd"}}},
    // Places.
    {"geo:48.858844,2.294351", "location", {{"latitude", 48.858844}, {"longitude", 2.294351}, {"altitude", Value()}}},
    {"geo:40.7128,-74.0060,10.5", "location", {{"latitude", 40.7128}, {"longitude", -74.006}, {"altitude", 10.5}}},
    {"geo:37.786971,-122.399677?q=Moscone+Center", "location", {{"latitude", 37.786971}, {"longitude", -122.399677}}},
    {"GEO:-33.8688,151.2093", "location", {{"latitude", -33.8688}, {"longitude", 151.2093}}},
    {"geo:0,0?z=3", "location", {{"latitude", 0.0}, {"longitude", 0.0}}},
    {"geo:52.52,13.405;u=35", "location", {{"latitude", 52.52}, {"longitude", 13.405}, {"altitude", Value()}}},
    {"geo:31.5,35.5,-430", "location", {{"altitude", -430.0}}},
    // E-mail.
    {"mailto:alice@example.com",
     "email",
     {{"tos", list({"alice@example.com"})},
      {"ccs", Value()},
      {"bccs", Value()},
      {"subject", Value()},
      {"body", Value()}}},
    {"mailto:alice@example.com?subject=Hello%20World&body=See%20you%0Asoon",
     "email",
     {{"subject", "Hello World"}, {"body", "See you\nsoon"}}},
    {"mailto:a@x.com,b@x.com?cc=c@x.com&bcc=d@x.com,e@x.com&subject=Team",
     "email",
     {{"tos", list({"a@x.com", "b@x.com"})},
      {"ccs", list({"c@x.com"})},
      {"bccs", list({"d@x.com", "e@x.com"})},
      {"subject", "Team"}}},
    {"mailto:?to=a@x.com&subject=Hi", "email", {{"tos", list({"a@x.com"})}, {"subject", "Hi"}}},
    {"MAILTO:BOB@EXAMPLE.COM", "email", {{"tos", list({"BOB@EXAMPLE.COM"})}}},
    {"mailto:first+tag@example.com?Subject=Caps",
     "email",
     {{"tos", list({"first+tag@example.com"})}, {"subject", "Caps"}}},
    {"mailto:a@x.com b@x.com", "email", {{"tos", list({"a@x.com", "b@x.com"})}}},
    {"mailto:a@x.com?subject=100%", "email", {{"subject", "100%"}}},
    {"bob@example.com", "email", {{"tos", list({"bob@example.com"})}, {"subject", Value()}}},
    {R"(MATMSG:TO:carol@example.com;SUB:Meeting;BODY:At 10\;30;;)",
     "email",
     {{"tos", list({"carol@example.com"})}, {"subject", "Meeting"}, {"body", "At 10;30"}}},
    {"smtp:dave@example.com:Subject here:Body text",
     "email",
     {{"tos", list({"dave@example.com"})}, {"subject", "Subject here"}, {"body", "Body text"}}},
    // Phones.
    {"tel:+1-555-0100", "phoneNumber", {{"phoneNumber", "+1-555-0100"}}},
    {"TEL:0123456789", "phoneNumber", {{"phoneNumber", "0123456789"}}},
    {"tel:+44 20 7946 0958?ext=12", "phoneNumber", {{"phoneNumber", "+44 20 7946 0958"}}},
    // Messages.
    {"SMSTO:+15550100:Running late",
     "sms",
     {{"numbers", list({"+15550100"})}, {"subject", Value()}, {"body", "Running late"}}},
    {"smsto:12345", "sms", {{"numbers", list({"12345"})}, {"body", Value()}}},
    {"SMSTO:1, 2:hey: you", "sms", {{"numbers", list({"1", "2"})}, {"body", "hey: you"}}},
    {"MMSTO:555:pic", "sms", {{"numbers", list({"555"})}, {"body", "pic"}}},
    {"sms:+15550100,+15550101&body=Hi there",
     "sms",
     {{"numbers", list({"+15550100", "+15550101"})}, {"body", "Hi there"}}},
    {"sms:+15550100&body=line1\r\nline2", "sms", {{"numbers", list({"+15550100"})}, {"body", "line1\r\nline2"}}},
    {"sms:+15550100,+15550101", "sms", {{"numbers", list({"+15550100", "+15550101"})}, {"body", Value()}}},
    {"sms:+15550100?body=Hello%20there&subject=Re",
     "sms",
     {{"numbers", list({"+15550100"})}, {"body", "Hello there"}, {"subject", "Re"}}},
    {"SMS:911", "sms", {{"numbers", list({"911"})}}},
};

TEST(RealWorldPayloadsTest, EachBecomesTheExpectedRecord) {
    const test::ScanningContainer container;
    for (const auto& payload : payloads) {
        const QString text = QString::fromUtf8(payload.text);
        const auto record = container.scan(text);
        ASSERT_TRUE(record) << payload.text;
        EXPECT_EQ(record->serializeCodeObjectDataType(), QString::fromUtf8(payload.type)) << payload.text;
        const ValueMap fields = record->serializeFields();
        for (const auto& [key, expected] : payload.fields) {
            EXPECT_TRUE(fields.contains(key)) << payload.text << " has no " << key.toStdString();
            EXPECT_EQ(fields.value(key), expected)
                << payload.text << " " << key.toStdString() << ": " << fields.value(key).describe().toStdString();
        }
        // The scanned text is kept as the payload (a link's trimmed).
        const QString kept = payload.type == std::string_view("url") ? text.trimmed() : text;
        EXPECT_EQ(record->message(), kept) << payload.text;
        EXPECT_EQ(record->encodingType(), EncodingType::qr);
    }
}

TEST(RealWorldPayloadsTest, AScannedLinkOpensAsItWasScanned) {
    const test::ScanningContainer container;
    for (const char* link : {"https://www.example.com/search?q=a%26b", "https://example.com/caf%C3%A9?s=a%20b",
                             "https://example.com/%7Euser/%2F", "https://example.com/p?x=%c3%a9"}) {
        const auto record = std::dynamic_pointer_cast<const UrlCode>(container.scan(QString::fromUtf8(link)));
        ASSERT_TRUE(record) << link;
        EXPECT_EQ(record->actionUrl(), QString::fromUtf8(link));
    }
}

TEST(RealWorldPayloadsTest, TheSymbologySetsTheEncodingType) {
    const test::ScanningContainer container;
    EXPECT_EQ(container.scan(QStringLiteral("geo:1,2"), CodeSymbologies::DATA_MATRIX)->encodingType(),
              EncodingType::dataMatrix);
    EXPECT_EQ(container.scan(QStringLiteral("tel:1"), CodeSymbologies::AZTEC)->encodingType(), EncodingType::aztec);
    EXPECT_EQ(container.scan(QStringLiteral("tel:1"), CodeSymbologies::UNKNOWN)->serializeCodeObjectDataType(),
              QStringLiteral("text"));
    EXPECT_EQ(container.scan(QStringLiteral("4006381333931"), CodeSymbologies::EAN_13)->serializeCodeObjectDataType(),
              QStringLiteral("productBarcode"));
    EXPECT_EQ(container.scan(QStringLiteral("4006381333931"))->serializeCodeObjectDataType(), QStringLiteral("text"));
}

}  // namespace
