/*
 * Checks how scanned payloads become Viber, WhatsApp and Spotify records, and how records built in
 * code write their payloads. Each table row is scanned through one test::ScanningContainer and
 * judged by the serialized type name and, where given, by fields. Built records are then checked
 * for message, URL schema and title, and some are scanned back to show the payload reads back to
 * the same fields.
 */
#include "domain/codes/malformed_map_exception.h"
#include "domain/codes/spotify_code.h"
#include "domain/codes/viber_code.h"
#include "domain/codes/whatsapp_code.h"
#include "scanning_container.h"

#include <gtest/gtest.h>

namespace {

TEST(AppLinkParsersTest, MessagingLinks) {
    const test::ScanningContainer container;
    // Each row gives a payload, the type name the scan must report, and the expected phoneNumber
    // field. A row with nullptr checks only the type, because that payload falls back to a plain
    // url record: an empty number, or a scheme written in upper case.
    const struct {
        const char* payload;
        const char* type;
        const char* phoneNumber;
    } cases[] = {
        {"viber://add?number=", "url", nullptr},
        {"viber://add?number=+4912345", "viber", "+4912345"},
        {"VIBER://add?number=1", "url", nullptr},
        {"whatsapp://send?phone=123&text=hi", "whatsapp", "123&text=hi"},
        {"whatsapp://send?phone=", "url", nullptr},
    };
    for (const auto& c : cases) {
        const auto record = container.scan(QString::fromUtf8(c.payload));
        EXPECT_EQ(record->serializeCodeObjectDataType(), QString::fromUtf8(c.type)) << c.payload;
        // Only rows that name a number check the field. The WhatsApp row shows that everything
        // after phone=, including "&text=hi", is kept as the number.
        if (c.phoneNumber) {
            EXPECT_EQ(*record->serializeFields().find(QStringLiteral("phoneNumber")), QString::fromUtf8(c.phoneNumber));
        }
    }

    // A built Viber record puts the number into the payload as written, so the blank in "+1 555"
    // stays a blank. Its URL schema equals that payload, actionUrl is empty, and the title is the
    // number itself.
    const ViberCode viber(test::created(), QStringLiteral("+1 555"));
    EXPECT_EQ(viber.message(), QStringLiteral("viber://add?number=+1 555"));
    EXPECT_EQ(viber.urlSchema(), viber.message());
    EXPECT_FALSE(viber.actionUrl());
    EXPECT_EQ(viber.title(), QStringLiteral("+1 555"));
    const WhatsappCode whatsapp(test::created(), QStringLiteral("123"));
    EXPECT_EQ(whatsapp.urlSchema(), QStringLiteral("whatsapp://send?phone=123"));
    // fromFields rebuilds a record from another record's message and serialized fields, and must
    // give back the same number.
    EXPECT_EQ(WhatsappCode::fromFields(test::created(), whatsapp.message(), whatsapp.serializeFields())->phoneNumber(),
              QStringLiteral("123"));
    // With no message and no fields, fromFields throws MalformedMapException rather than building
    // an empty record.
    EXPECT_THROW(ViberCode::fromFields(test::created(), {}, {}), MalformedMapException);
}

// A search payload reads "spotify:search:artist;track". "+" and "%20" decode to blanks, and an
// empty part before or after ";" leaves that part unset. The third row shows the scheme is still
// found after leading text, and "%C3%A9" decodes as UTF-8.
TEST(AppLinkParsersTest, MusicSearches) {
    const test::ScanningContainer container;
    const struct {
        const char* payload;
        std::optional<QString> artist;
        std::optional<QString> track;
    } found[] = {
        {"spotify:search:Daft+Punk", QStringLiteral("Daft Punk"), std::nullopt},
        {"spotify:search:;One%20More", std::nullopt, QStringLiteral("One More")},
        {"listen: spotify:search:A%C3%A9;T", QString::fromUtf8("Aé"), QStringLiteral("T")},
    };
    for (const auto& c : found) {
        const auto record = std::dynamic_pointer_cast<const SpotifyCode>(container.scan(QString::fromUtf8(c.payload)));
        ASSERT_TRUE(record) << c.payload;
        EXPECT_EQ(record->artist(), c.artist) << c.payload;
        EXPECT_EQ(record->track(), c.track) << c.payload;
    }
    // Each of these becomes plain text rather than a search: both parts empty, a raw blank inside
    // the track, a trailing raw blank, or a percent escape that is not hexadecimal.
    for (const char* ignored : {"spotify:search:;", "spotify:search:a;b c", "spotify:search:a;b ", "spotify:search:%zz"})
        EXPECT_EQ(container.scan(QString::fromUtf8(ignored))->serializeCodeObjectDataType(), QStringLiteral("text")) << ignored;

    // The message trims the surrounding blanks, writes inner blanks as "+" and "&" as "%26". The
    // URL schema keeps the surrounding blanks and writes them as "%20". The title is the track,
    // and with no artist or track it falls back to "QR Spotify".
    const SpotifyCode built(test::created(), {QStringLiteral(" Daft Punk "), QStringLiteral("One & More")});
    EXPECT_EQ(built.message(), QStringLiteral("spotify:search:Daft+Punk;One+%26+More"));
    EXPECT_EQ(built.urlSchema(), QStringLiteral("spotify:search:%20Daft%20Punk%20;One%20%26%20More"));
    EXPECT_EQ(built.title(), QStringLiteral("One & More"));
    EXPECT_EQ(SpotifyCode(test::created(), {}).title(), QStringLiteral("QR Spotify"));
    // Scanning the built message back must yield the trimmed artist and the decoded track.
    const auto scanned = std::dynamic_pointer_cast<const SpotifyCode>(container.scan(built.message()));
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->artist(), QStringLiteral("Daft Punk"));
    EXPECT_EQ(scanned->track(), QStringLiteral("One & More"));

    // A "+" of the search itself survives the round trip; blanks stay blanks.
    const SpotifyCode plus(test::created(), {QStringLiteral("C++ Blues"), QStringLiteral("1 + 1 = 2")});
    // A literal "+" must be written escaped; otherwise the scan would read it back as a blank.
    const auto scannedPlus = std::dynamic_pointer_cast<const SpotifyCode>(container.scan(plus.message()));
    ASSERT_TRUE(scannedPlus) << plus.message().toStdString();
    EXPECT_EQ(scannedPlus->artist(), QStringLiteral("C++ Blues"));
    EXPECT_EQ(scannedPlus->track(), QStringLiteral("1 + 1 = 2"));
}

}  // namespace
