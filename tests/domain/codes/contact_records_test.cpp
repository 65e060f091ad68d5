/*
 * Tests how ContactCode builds MECARD payloads and how VCardCode builds vCard 3.0 payloads from
 * their field structs. It also covers which title each record picks, when each counts as
 * launchable, and how serializeFields and fromFields map a record to a field map and back. Every
 * record is built on the metadata from common(), so records made from the same fields differ only
 * in those fields. Field maps that hold a value of the wrong kind must raise MalformedMapException
 * rather than being coerced.
 */
#include "domain/codes/contact_code.h"
#include "domain/codes/malformed_map_exception.h"
#include "domain/codes/vcard_code.h"

#include <gtest/gtest.h>

namespace {

// The id, QR encoding and dates are fixed, so records built in separate calls stay comparable.
// Only the optional custom title varies, and when set it overrides every computed title below.
CodeObjectCommon common(std::optional<QString> customTitle = std::nullopt) {
    return CodeObjectCommon{.id = Uuid(QStringLiteral("00000000-0000-1000-8000-000000000002")),
                            .encodingType = EncodingType::qr,
                            .customTitle = customTitle,
                            .creationDate = DateTime::local(2025, 6, 1, 12),
                            .lastUpdateDate = DateTime::local(2025, 6, 1, 12)};
}

// Turns UTF-8 literals into a QStringList so that cases can write lists inline.
QStringList list(std::initializer_list<const char*> items) {
    QStringList result;
    for (const char* item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

TEST(ContactCodeTest, PayloadsOfTheMecardForm) {
    // Each case pairs a field struct with its exact payload and launchability. Only the first
    // phone number is written: 112 appears and 113 does not. An empty first number leaves a
    // doubled semicolon and no TEL entry. A name list that is present but empty drops the N entry,
    // while no name list at all writes "N: ". The characters ; : , and backslash are
    // backslash-escaped in every value, URLs included. BDAY is written as yyyyMMdd, and NOTE comes
    // after BDAY whatever order the struct uses.
    const struct {
        ContactCode::Fields fields;
        const char* payload;
        bool launchable;
    } cases[] = {
        {{}, "MECARD:N: ;", false},
        {{.names = QStringList()}, "MECARD:", false},
        {{.names = list({"A"}), .phoneNumbers = list({"", "2"})}, "MECARD:N:A;;", true},
        {{.names = list({"Doe,John"}), .phoneNumbers = list({"112", "113"})}, "MECARD:N:Doe\\,John;TEL:112;", true},
        {{.names = list({"Ann"}),
          .pronunciation = QStringLiteral("an"),
          .emails = list({"a@b.c"}),
          .addresses = list({"Main St 1"}),
          .note = QStringLiteral("a;b:c\\d"),
          .org = QStringLiteral("Org"),
          .birthday = DateTime::local(1990, 5, 7),
          .urls = list({"https://x.org"})},
         "MECARD:N:Ann;SOUND:an;EMAIL:a@b.c;ADR:Main St 1;ORG:Org;BDAY:19900507;NOTE:a\\;b\\:c\\\\d;"
         "URL:https\\://x.org;",
         true},
        {{.names = QStringList(), .note = QString()}, "MECARD:NOTE:;", true},
    };
    for (const auto& c : cases) {
        const ContactCode code(common(), c.fields);
        EXPECT_EQ(code.message(), QString::fromUtf8(c.payload));
        // No fields, or only an empty name list, give false, yet a note that is present but empty
        // is enough for true.
        EXPECT_EQ(code.isLaunchable(), c.launchable) << c.payload;
    }
}

TEST(ContactCodeTest, TitlesAndFieldMaps) {
    // The title falls back from the custom title to the first name, then to the first address,
    // then to the literal "QR MeCard".
    EXPECT_EQ(ContactCode(common(), {}).title(), QStringLiteral("QR MeCard"));
    EXPECT_EQ(ContactCode(common(), {.addresses = list({"Oslo"})}).title(), QStringLiteral("Oslo"));
    EXPECT_EQ(ContactCode(common(), {.names = list({"Ann"}), .addresses = list({"Oslo"})}).title(), QStringLiteral("Ann"));
    EXPECT_EQ(ContactCode(common(QStringLiteral("Mine")), {.names = list({"Ann"})}).title(), QStringLiteral("Mine"));

    const ContactCode code(common(), {.names = list({"Ann"}), .birthday = DateTime::local(1990, 5, 7)});
    // In the field map a birthday is a DateTime value and an absent note is an explicit null, so
    // rebuilding from the map gives back an identical map.
    const ValueMap fields = code.serializeFields();
    EXPECT_TRUE(fields.find(QStringLiteral("birthday"))->isDateTime());
    EXPECT_TRUE(fields.find(QStringLiteral("note"))->isNull());
    const auto rebuilt = ContactCode::fromFields(common(), code.message(), fields);
    EXPECT_EQ(rebuilt->serializeFields(), fields);

    // Names given as a plain string instead of a list throw. So does a birthday given as text
    // instead of a DateTime.
    EXPECT_THROW(ContactCode::fromFields(common(), {}, {{QStringLiteral("names"), QStringLiteral("Ann")}}),
                 MalformedMapException);
    EXPECT_THROW(ContactCode::fromFields(common(), {}, {{QStringLiteral("birthday"), QStringLiteral("1990")}}),
                 MalformedMapException);
}

TEST(VCardCodeTest, PayloadsOfTheVCardForm) {
    // Wraps an address in a shared pointer to const, the form that VCardCode::Addresses holds.
    const auto address = [](VCardAddress value) { return std::make_shared<const VCardAddress>(value); };
    // N is written as last;first, and FN as "first last" with the blank kept even when a part is
    // missing. An empty nickname skips NICKNAME but still writes X-ABRELATEDNAMES. ADR has seven
    // slots, with the city fourth and the country seventh. Each phone becomes TEL;CELL even when
    // its number is empty. ; and , are escaped in names. The note turns line breaks into \n and
    // doubles backslashes, while URLs stay unescaped. BDAY uses yyyy-MM-dd.
    const struct {
        VCardCode::Fields fields;
        const char* payload;
    } cases[] = {
        {{.firstName = QStringLiteral("Ann")}, "BEGIN:VCARD\nVERSION:3.0\nN:;Ann\nFN:Ann \nEND:VCARD"},
        {{.nickname = QString()},
         "BEGIN:VCARD\nVERSION:3.0\nN:;\nFN: \nX-ABRELATEDNAMES;TYPE=PREF:\nEND:VCARD"},
        {{.addresses = VCardCode::Addresses{address({.city = QStringLiteral("Oslo"),
                                                     .country = QStringLiteral("Norway")})}},
         "BEGIN:VCARD\nVERSION:3.0\nN:;\nFN: \nADR:;;;Oslo;;;Norway\nEND:VCARD"},
        {{.firstName = QStringLiteral("A;n"),
          .lastName = QStringLiteral("D,oe"),
          .nickname = QStringLiteral("Al"),
          .phoneNumbers = VCardCode::Phones{std::make_shared<const VCardPhone>(VCardPhone{QStringLiteral("1"), {}}),
                                            std::make_shared<const VCardPhone>(VCardPhone{{}, {}})},
          .emails = VCardCode::Emails{std::make_shared<const VCardEmail>(VCardEmail{QStringLiteral("a@b.c"), {}})},
          .note = QStringLiteral("two\nlines\\"),
          .org = QStringLiteral("Org"),
          .birthday = DateTime::local(1990, 5, 7),
          .jobTitle = QStringLiteral("Boss"),
          .urls = list({"https://x.org", "https://y.org"})},
         "BEGIN:VCARD\nVERSION:3.0\nN:D\\,oe;A\\;n\nFN:A\\;n D\\,oe\nNICKNAME:Al\nTEL;CELL:1\nTEL;CELL:\n"
         "EMAIL;TYPE=INTERNET:a@b.c\nURL:https://x.org\nURL:https://y.org\nORG:Org\nTITLE:Boss\nBDAY:1990-05-07\n"
         "X-ABRELATEDNAMES;TYPE=PREF:Al\nNOTE:two\\nlines\\\\\nEND:VCARD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VCardCode(common(), c.fields).message(), QString::fromUtf8(c.payload));
}

TEST(VCardCodeTest, TitlesLaunchabilityAndEntryIdentity) {
    const auto oslo = std::make_shared<const VCardAddress>(
        VCardAddress{.city = QStringLiteral("Oslo"), .country = QStringLiteral("Norway")});
    // toReadableString joins the filled address parts with ", " and yields empty text for an empty
    // address.
    EXPECT_EQ(oslo->toReadableString(), QStringLiteral("Oslo, Norway"));
    EXPECT_EQ(VCardAddress{}.toReadableString(), QStringLiteral(""));
    // A first name that is present but empty still beats the address, so the title is empty text.
    // With no name fields, the first address's readable form is used. A last name alone also gives
    // the title, and with nothing at all the title is "QR VCard".
    EXPECT_EQ(VCardCode(common(), {.firstName = QString(), .addresses = VCardCode::Addresses{oslo}}).title(), QStringLiteral(""));
    EXPECT_EQ(VCardCode(common(), {.addresses = VCardCode::Addresses{oslo}}).title(), QStringLiteral("Oslo, Norway"));
    EXPECT_EQ(VCardCode(common(), {.lastName = QStringLiteral("Doe")}).title(), QStringLiteral("Doe"));
    EXPECT_EQ(VCardCode(common(), {}).title(), QStringLiteral("QR VCard"));

    // Empty fields and an empty phone list are not launchable. A job title that is present, even
    // an empty one, is enough.
    EXPECT_FALSE(VCardCode(common(), {}).isLaunchable());
    EXPECT_FALSE(VCardCode(common(), {.phoneNumbers = VCardCode::Phones{}}).isLaunchable());
    EXPECT_TRUE(VCardCode(common(), {.jobTitle = QString()}).isLaunchable());

    const VCardCode code(common(), {.firstName = QStringLiteral("Ann"),
                                    .addresses = VCardCode::Addresses{oslo},
                                    .birthday = DateTime::local(1990, 5, 7)});
    // Both records hold the same oslo pointer and equal values, and equals holds.
    EXPECT_TRUE(code.equals(VCardCode(common(), {.firstName = QStringLiteral("Ann"),
                                                 .addresses = VCardCode::Addresses{oslo},
                                                 .birthday = DateTime::local(1990, 5, 7)})));
    // Equal field maps are not enough for equals: the rebuilt record compares unequal to the
    // original. The round trip is therefore checked through serializeFields.
    const auto rebuilt = VCardCode::fromFields(common(), code.message(), code.serializeFields());
    EXPECT_EQ(rebuilt->serializeFields(), code.serializeFields());
    EXPECT_FALSE(rebuilt->equals(code));

    // An email list holding a bare string instead of an entry map throws. So does an address map
    // whose city is a number.
    EXPECT_THROW(VCardCode::fromFields(common(), {}, {{QStringLiteral("emails"), ValueList{QStringLiteral("a")}}}),
                 MalformedMapException);
    EXPECT_THROW(VCardCode::fromFields(common(), {}, {{QStringLiteral("addresses"),
                                                       ValueList{ValueMap{{QStringLiteral("city"), 3}}}}}),
                 MalformedMapException);
}

}  // namespace
