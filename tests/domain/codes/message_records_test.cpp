/*
 * Tests the records that carry a single payload: text, URL, phone, SMS and email. It checks the
 * exact message each writes, its title, the web link from actionUrl or the app scheme from
 * urlSchema, and launchability. It also checks that serializeFields and fromFields round-trip to a
 * record equal under ==. For every tested type but TextCode, fromFields rejects missing keys or
 * wrong-kind values with MalformedMapException; TextCode falls back to empty text. The text test
 * also shows that actionUrl takes the web search host from the ServiceConfiguration singleton each
 * time it runs.
 */
#include "core/config/service_configuration.h"
#include "domain/codes/email_code.h"
#include "domain/codes/malformed_map_exception.h"
#include "domain/codes/phone_code.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/text_code.h"
#include "domain/codes/url_code.h"

#include <gtest/gtest.h>

namespace {

CodeObjectCommon common() {
    // The id, encoding and dates are fixed, so records built in separate calls compare equal
    // whenever their fields do.
    return CodeObjectCommon{.id = Uuid(QStringLiteral("00000000-0000-1000-8000-000000000001")),
                            .encodingType = EncodingType::qr,
                            .creationDate = DateTime::local(2025, 6, 1, 12),
                            .lastUpdateDate = DateTime::local(2025, 6, 2, 12)};
}

CodeObjectCommon titled(const QString& title) {
    // Copies the fixed metadata and sets only the custom title.
    auto given = common();
    given.customTitle = title;
    return given;
}

TEST(TextCodeTest, PayloadTitleAndSearchLink) {
    const TextCode code(common(), QStringLiteral("two\nlines\r\n & more"));
    EXPECT_EQ(code.message(), QStringLiteral("two\nlines\r\n & more"));
    // Each line feed becomes a blank, but the carriage return is kept. So "\r\n" turns into "\r ",
    // and the following " &" leaves two blanks.
    EXPECT_EQ(code.title(), QStringLiteral("two lines\r  & more"));
    // The search link percent-encodes the whole text, including line breaks (%0A, %0D), blanks
    // (%20) and the & (%26), so the text cannot split the query.
    EXPECT_EQ(code.actionUrl(), QStringLiteral("https://www.google.com/search?q=two%0Alines%0D%0A%20%26%20more"));
    EXPECT_FALSE(code.urlSchema().has_value());
    EXPECT_EQ(TextCode(titled(QStringLiteral("mine")), QStringLiteral("a")).title(), QStringLiteral("mine"));

    // The host is read on each actionUrl call, so the record built before the override now yields
    // the new host.
    ServiceConfiguration::instance().setOverride(QStringLiteral("web_search_host"), QStringLiteral("search.example"));
    EXPECT_EQ(code.actionUrl(), QStringLiteral("https://search.example/search?q=two%0Alines%0D%0A%20%26%20more"));
    // The override is set back to an empty value before the test ends, since it lives on the
    // shared instance.
    ServiceConfiguration::instance().setOverride(QStringLiteral("web_search_host"), QString());
}

TEST(TextCodeTest, FromFieldsNeverFails) {
    // The message argument is not used for the text; only the "text" key is read. A missing key, a
    // number or a null all give empty text instead of throwing.
    EXPECT_EQ(TextCode::fromFields(common(), QStringLiteral("m"), {})->text(), QString());
    EXPECT_EQ(TextCode::fromFields(common(), QStringLiteral("m"), {{QStringLiteral("text"), 3}})->text(), QString());
    EXPECT_EQ(TextCode::fromFields(common(), QStringLiteral("m"), {{QStringLiteral("text"), Value()}})->text(),
              QString());
}

TEST(UrlCodeTest, PayloadIsTheTrimmedLinkEncodedAndAGivenMessageIsTrimmed) {
    const UrlCode built(common(), {.url = QStringLiteral("  https://example.com/a b?q=ü  ")});
    // url() keeps the input exactly as given, surrounding blanks included.
    EXPECT_EQ(built.url(), QStringLiteral("  https://example.com/a b?q=ü  "));
    // The message trims the link and percent-encodes blanks and non-ASCII characters as UTF-8
    // bytes, so ü becomes %C3%BC.
    EXPECT_EQ(built.message(), QStringLiteral("https://example.com/a%20b?q=%C3%BC"));

    // A message passed to the constructor is stored trimmed, trailing line break included, and
    // copyCommonWith keeps it.
    const UrlCode scanned(common(), {.url = QStringLiteral("https://example.com")},
                          QStringLiteral(" https://example.com\n"));
    EXPECT_EQ(scanned.message(), QStringLiteral("https://example.com"));
    EXPECT_EQ(scanned.copyCommonWith()->message(), QStringLiteral("https://example.com"));
}

TEST(UrlCodeTest, ActionUrlKeepsTheEscapesTheLinkHolds) {
    const UrlCode code(common(), {.url = QStringLiteral("https://example.com/search?q=a%26b&x=a b")});
    // Escapes already in the link are not encoded again, so %26 stays %26 rather than becoming
    // %2526. The raw blank is encoded, and actionUrl and message give the same text.
    EXPECT_EQ(code.actionUrl(), QStringLiteral("https://example.com/search?q=a%26b&x=a%20b"));
    EXPECT_EQ(code.message(), QStringLiteral("https://example.com/search?q=a%26b&x=a%20b"));
    EXPECT_FALSE(code.urlSchema().has_value());
}

TEST(UrlCodeTest, TitleShowsSlashesAsBigSolidus) {
    const QString bigSolidus(QChar(0x29F8));
    // Slashes in the title become the bigSolidus character. Percent escapes are decoded (%C3%A9 to
    // é) but + stays, and a lone % that starts no escape is kept. urlTitle wins over the link and
    // the custom title wins over urlTitle, and both get the same slash replacement.
    const struct {
        CodeObjectCommon common;
        UrlCode::Fields fields;
        QString title;
    } cases[] = {
        {common(),
         {.url = QStringLiteral("https://example.com/path")},
         QStringLiteral("https:") + bigSolidus + bigSolidus + QStringLiteral("example.com") + bigSolidus +
             QStringLiteral("path")},
        {common(),
         {.url = QStringLiteral("https://x.org/caf%C3%A9+1")},
         QStringLiteral("https:%1%1x.org%1café+1").arg(bigSolidus)},
        {common(),
         {.url = QStringLiteral("https://x.org/100%")},
         QStringLiteral("https:%1%1x.org%1").arg(bigSolidus) + QStringLiteral("100%")},
        {common(),
         {.url = QStringLiteral("https://x.org"), .urlTitle = QStringLiteral("Page/Title")},
         QStringLiteral("Page%1Title").arg(bigSolidus)},
        {titled(QStringLiteral("a/b")),
         {.url = QStringLiteral("https://x.org"), .urlTitle = QStringLiteral("page")},
         QStringLiteral("a%1b").arg(bigSolidus)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlCode(c.common, c.fields).title(), c.title) << c.fields.url.toStdString();
}

TEST(PhoneCodeTest, PayloadTitleAndScheme) {
    const PhoneCode code(common(), QStringLiteral("+34 600 000 000"));
    // message and urlSchema prefix "tel:" to the number unchanged, blanks kept. There is no web
    // link, and the title is the bare number.
    EXPECT_EQ(code.message(), QStringLiteral("tel:+34 600 000 000"));
    EXPECT_EQ(code.urlSchema(), QStringLiteral("tel:+34 600 000 000"));
    EXPECT_FALSE(code.actionUrl().has_value());
    EXPECT_EQ(code.title(), QStringLiteral("+34 600 000 000"));
}

TEST(SmsCodeTest, PayloadHoldsTheFirstNumberAndTheBody) {
    // Only the first number reaches the payload.
    EXPECT_EQ(SmsCode(common(), {.numbers = {QStringLiteral("111"), QStringLiteral("222")}}).message(),
              QStringLiteral("SMSTO:111"));
    const SmsCode withBody(
        common(),
        {.numbers = {QStringLiteral("111")}, .subject = QStringLiteral("s"), .body = QStringLiteral("see you: 5pm")});
    // The body follows a second colon without escaping, so its own colon stays. The subject is not
    // written at all.
    EXPECT_EQ(withBody.message(), QStringLiteral("SMSTO:111:see you: 5pm"));
    EXPECT_EQ(withBody.title(), QStringLiteral("111"));
    // A stored list that lost its numbers still builds a record.
    const auto empty = SmsCode::fromFields(common(), QStringLiteral("m"), {{QStringLiteral("numbers"), QStringList()}});
    // With no numbers the title is empty text, not a placeholder.
    EXPECT_EQ(empty->title(), QString());
}

TEST(EmailCodeTest, PayloadWritesEachSeparatorWithItsPart) {
    const QStringList to{QStringLiteral("a@x.org")};
    // "?" always follows the recipients, even with nothing after it. cc, bcc and subject each
    // carry a trailing "&" and body carries none, so a payload with only a subject ends in "&". A
    // present but empty subject still writes "subject=", whereas an empty cc list writes nothing.
    // Recipients are joined by commas without encoding, and empty fields give "mailto:?".
    const struct {
        EmailCode::Fields fields;
        const char* payload;
    } cases[] = {
        {{.tos = to}, "mailto:a@x.org?"},
        {{.tos = to, .subject = QStringLiteral("Hi")}, "mailto:a@x.org?subject=Hi&"},
        {{.tos = to, .subject = QString()}, "mailto:a@x.org?subject=&"},
        {{.tos = QStringList{QStringLiteral("a@x.org"), QStringLiteral("b@x.org")},
          .ccs = QStringList{QStringLiteral("c@x.org")},
          .bccs = QStringList{QStringLiteral("d@x.org"), QStringLiteral("e@x.org")},
          .subject = QStringLiteral("Hi"),
          .body = QStringLiteral("Body")},
         "mailto:a@x.org,b@x.org?cc=c@x.org&bcc=d@x.org,e@x.org&subject=Hi&body=Body"},
        {{.tos = to, .ccs = QStringList(), .body = QStringLiteral("b")}, "mailto:a@x.org?body=b"},
        // Subject and body are encoded, so "&", "%" and line breaks survive.
        {{.tos = to, .subject = QStringLiteral("Q&A 100%"), .body = QStringLiteral("line 1\nline 2")},
         "mailto:a@x.org?subject=Q%26A%20100%25&body=line%201%0Aline%202"},
        {{}, "mailto:?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailCode(common(), c.fields).message(), QString::fromLatin1(c.payload)) << c.payload;
}

TEST(EmailCodeTest, TitleAndLaunchability) {
    const QStringList to{QStringLiteral("a@x.org")};
    // The title order is custom title, then subject, then first recipient, then "QR Email".
    EXPECT_EQ(EmailCode(common(), {.tos = to, .subject = QStringLiteral("S")}).title(), QStringLiteral("S"));
    EXPECT_EQ(EmailCode(common(), {.tos = to}).title(), QStringLiteral("a@x.org"));
    EXPECT_EQ(EmailCode(common(), {.tos = QStringList()}).title(), QStringLiteral("QR Email"));
    EXPECT_EQ(EmailCode(titled(QStringLiteral("T")), {.tos = to}).title(), QStringLiteral("T"));

    // Launchable needs at least one recipient and a non-empty subject. A body alone, or an empty
    // subject, is not enough.
    EXPECT_TRUE(EmailCode(common(), {.tos = to, .subject = QStringLiteral("S")}).isLaunchable());
    EXPECT_FALSE(EmailCode(common(), {.tos = to, .body = QStringLiteral("B")}).isLaunchable());
    EXPECT_FALSE(EmailCode(common(), {.tos = to, .subject = QString()}).isLaunchable());
    EXPECT_FALSE(EmailCode(common(), {.tos = QStringList(), .subject = QStringLiteral("S")}).isLaunchable());
}

TEST(MessageRecordsTest, FieldMapsRoundTripToEqualRecords) {
    // The list mixes a link with blanks and one without, a missing urlTitle, an empty bcc list and
    // absent fields, so each shape must survive the map.
    const std::vector<std::shared_ptr<const CodeObject>> records = {
        std::make_shared<TextCode>(titled(QStringLiteral("t")), QStringLiteral("hello")),
        std::make_shared<UrlCode>(
            common(), UrlCode::Fields{.url = QStringLiteral(" https://x.org "), .urlTitle = QStringLiteral("X")}),
        std::make_shared<UrlCode>(common(), UrlCode::Fields{.url = QStringLiteral("x.org")}),
        std::make_shared<PhoneCode>(common(), QStringLiteral("+1 555")),
        std::make_shared<SmsCode>(common(), SmsCode::Fields{.numbers = {QStringLiteral("1"), QStringLiteral("2")},
                                                            .body = QStringLiteral("b")}),
        std::make_shared<EmailCode>(common(), EmailCode::Fields{.tos = QStringList{QStringLiteral("a@x.org")},
                                                                .bccs = QStringList(),
                                                                .subject = QStringLiteral("s")}),
    };
    for (const auto& record : records) {
        auto given = common();
        // fromFields takes its metadata from the caller, so the custom title is copied in for the
        // rebuilt text record to equal its original.
        given.customTitle = record->customTitle();
        const ValueMap fields = record->serializeFields();
        std::shared_ptr<const CodeObject> rebuilt;
        // The type string picks the factory. An unmatched string leaves rebuilt null, which the
        // ASSERT below reports with the type.
        const QString type = record->serializeCodeObjectDataType();
        if (type == u"text")
            rebuilt = TextCode::fromFields(given, record->message(), fields);
        else if (type == u"url")
            rebuilt = UrlCode::fromFields(given, record->message(), fields);
        else if (type == u"phoneNumber")
            rebuilt = PhoneCode::fromFields(given, record->message(), fields);
        else if (type == u"sms")
            rebuilt = SmsCode::fromFields(given, record->message(), fields);
        else if (type == u"email")
            rebuilt = EmailCode::fromFields(given, record->message(), fields);
        ASSERT_TRUE(rebuilt) << type.toStdString();
        // == compares the two records, so the rebuilt one must match in every field, the untrimmed
        // URL included.
        EXPECT_TRUE(*rebuilt == *record) << type.toStdString();
    }
}

TEST(MessageRecordsTest, FieldMapsHoldExactlyTheirKeysWithNullForAbsentFields) {
    // Absent optional fields are stored as explicit nulls rather than left out, so each type's map
    // has a fixed key set.
    EXPECT_EQ(UrlCode(common(), {.url = QStringLiteral("u")}).serializeFields(),
              (ValueMap{{QStringLiteral("url"), QStringLiteral("u")}, {QStringLiteral("urlTitle"), Value()}}));
    // keys() must equal these lists in this order, empty fields included.
    EXPECT_EQ(EmailCode(common(), {}).serializeFields().keys(),
              (QStringList{QStringLiteral("tos"), QStringLiteral("ccs"), QStringLiteral("bccs"),
                           QStringLiteral("subject"), QStringLiteral("body")}));
    EXPECT_EQ(SmsCode(common(), {.numbers = {QStringLiteral("1")}}).serializeFields().keys(),
              (QStringList{QStringLiteral("numbers"), QStringLiteral("subject"), QStringLiteral("body")}));
}

TEST(MessageRecordsTest, FromFieldsRejectsMissingAndWrongKinds) {
    // Wraps each build in EXPECT_THROW; the lambdas run only inside it.
    const auto fails = [](auto build) { EXPECT_THROW(build(), MalformedMapException); };
    // Each case puts a wrong kind under a key: no url, a numeric url, a boolean urlTitle, a null
    // phone number, numbers as plain text or as a list of ints, and a numeric subject. Each must
    // throw instead of being converted.
    fails([] { return UrlCode::fromFields(common(), QStringLiteral("m"), {}); });
    fails([] { return UrlCode::fromFields(common(), QStringLiteral("m"), {{QStringLiteral("url"), 1}}); });
    fails([] {
        return UrlCode::fromFields(common(), QStringLiteral("m"),
                                   {{QStringLiteral("url"), QStringLiteral("u")}, {QStringLiteral("urlTitle"), true}});
    });
    fails([] {
        return PhoneCode::fromFields(common(), QStringLiteral("m"), {{QStringLiteral("phoneNumber"), Value()}});
    });
    fails([] {
        return SmsCode::fromFields(common(), QStringLiteral("m"), {{QStringLiteral("numbers"), QStringLiteral("1")}});
    });
    fails([] {
        return SmsCode::fromFields(common(), QStringLiteral("m"), {{QStringLiteral("numbers"), ValueList{Value(1)}}});
    });
    fails([] { return EmailCode::fromFields(common(), QStringLiteral("m"), {{QStringLiteral("subject"), 2}}); });
}

}  // namespace
