/*
 * Checks how web links are recognised as Facebook, Instagram, Twitter, Bluesky, Snapchat, TikTok
 * and LinkedIn profiles, and which forms stay plain URLs. Table rows are scanned as Data Matrix
 * through one test::ScanningContainer, and short links must reach its connectivity checker, which
 * answers offline. A second test builds one record per network in code and requires its message to
 * scan back to the same type and fields.
 */
#include "domain/codes/bluesky_code.h"
#include "domain/codes/facebook_code.h"
#include "domain/codes/instagram_code.h"
#include "domain/codes/linkedin_code.h"
#include "domain/codes/snapchat_code.h"
#include "domain/codes/tiktok_code.h"
#include "domain/codes/twitter_code.h"
#include "scanning_container.h"

#include <gtest/gtest.h>

namespace {

// The container's connectivity checker answers offline, so the short links go on unresolved.
TEST(ProfileLinkParsersTest, WebShortAndAppSchemeForms) {
    const test::ScanningContainer container;
    // Each row gives the payload, the expected type name and, for recognised profiles, the exact
    // fields. An empty map checks only the type.
    const struct {
        const char* payload;
        const char* type;
        ValueMap fields;
    } cases[] = {
        {"https://www.facebook.com/some.page?ref=qr#top", "facebook",
         {{QStringLiteral("profileId"), QStringLiteral("some.page?ref=qr#top")}}},
        {"http://facebook.com/caf%C3%A9", "facebook", {{QStringLiteral("profileId"), QString::fromUtf8("café")}}},
        {"https://facebook.com/100%zz", "url", {}},
        {"https://www.facebook.com", "url", {}},
        {"https://www.facebook.com/", "url", {}},
        {"HTTPS://WWW.FACEBOOK.COM/page", "url", {}},
        {"https://facebook.com.example.org/page", "url", {}},
        {"https://www.instagram.com/jo%2Edoe", "instagram", {{QStringLiteral("username"), QStringLiteral("jo.doe")}}},
        {"instagram://user?username=jo", "url", {}},
        {"https://twitter.com/jack", "twitter", {{QStringLiteral("username"), QStringLiteral("jack")}}},
        {"twitter://user?screen_name=jack", "url", {}},
        {"https://bsky.app/profile/alice.bsky.social", "bluesky",
         {{QStringLiteral("username"), QStringLiteral("alice.bsky.social")}}},
        {"https://bsky.app/", "url", {}},
        {"https://www.snapchat.com/add/kim42?src=QR_CODE", "snapchat", {{QStringLiteral("username"), QStringLiteral("kim42")}}},
        {"https://www.snapchat.com/add/_kim", "url", {}},
        {"https://www.snapchat.com/add", "url", {}},
        {"snapchat://add/kim42", "url", {}},
        {"https://www.tiktok.com/@user_1.x?lang=en", "tiktok", {{QStringLiteral("username"), QStringLiteral("user_1")}}},
        {"https://vm.tiktok.com/ZM8abc/", "url", {}},
        {"http://vm.tiktok.com/ZM8abc/", "url", {}},
        {"https://www.tiktok.com", "url", {}},
        {"tiktok://@user_1", "url", {}},
        {"https://www.linkedin.com/in/jane-doe/?trk=qr", "linkedin",
         {{QStringLiteral("identifier"), QStringLiteral("jane-doe")}, {QStringLiteral("profileType"), QStringLiteral("personal")}}},
        {" https://uk.linkedin.com/IN/jane ", "linkedin",
         {{QStringLiteral("identifier"), QStringLiteral("jane")}, {QStringLiteral("profileType"), QStringLiteral("personal")}}},
        {"https://www.linkedin.com/COMPANY/acme", "linkedin",
         {{QStringLiteral("identifier"), QStringLiteral("acme")}, {QStringLiteral("profileType"), QStringLiteral("company")}}},
        {"http://linkedin.com/jobs/view/123?x=1", "linkedin",
         {{QStringLiteral("identifier"), QStringLiteral("123")}, {QStringLiteral("profileType"), QStringLiteral("job")}}},
        {"https://www.linkedin.com/feed/", "url", {}},
        {"https://lnkd.in/eAbC12", "url", {}},
        {"linkedin://in/jane", "url", {}},
    };
    for (const auto& c : cases) {
        const QString payload = QString::fromUtf8(c.payload);
        const auto record = container.scan(payload, CodeSymbologies::DATA_MATRIX);
        // The scan is made as Data Matrix, and every record must report that encoding.
        EXPECT_EQ(record->serializeCodeObjectDataType(), QString::fromLatin1(c.type)) << c.payload;
        EXPECT_EQ(record->encodingType(), EncodingType::dataMatrix) << c.payload;
        if (!c.fields.isEmpty()) {
            EXPECT_EQ(record->serializeFields(), c.fields) << c.payload;
            // Recognised records keep the payload unchanged, including the blanks of the padded
            // LinkedIn row.
            EXPECT_EQ(record->message(), payload) << c.payload;
        }
    }
    // At least one short link asked the connectivity checker before being left as a URL.
    EXPECT_GT(container.connectivityProbes(), 0);
}

// A created record's payload, scanned, gives a record of the same type with the same fields.
TEST(ProfileLinkParsersTest, BuiltPayloadsReadBack) {
    const test::ScanningContainer container;
    // The Facebook name holds a blank, "&", "/" and a non-ASCII letter that the built link must
    // encode. The three LinkedIn records cover the default and the company and job profile types.
    const std::shared_ptr<const CodeObject> built[] = {
        std::make_shared<FacebookCode>(test::created(), QString::fromUtf8("Café & Co/Paris")),
        std::make_shared<InstagramCode>(test::created(), QStringLiteral("jo.doe")),
        std::make_shared<TwitterCode>(test::created(), QStringLiteral("jack")),
        std::make_shared<BlueskyCode>(test::created(), QStringLiteral("alice.bsky.social")),
        std::make_shared<SnapchatCode>(test::created(), QStringLiteral("kim42")),
        std::make_shared<TikTokCode>(test::created(), QStringLiteral("user_1")),
        std::make_shared<LinkedinCode>(test::created(), LinkedinCode::Fields{QStringLiteral("jane-doe")}),
        std::make_shared<LinkedinCode>(test::created(), LinkedinCode::Fields{QStringLiteral("acme"), LinkedinProfileType::company}),
        std::make_shared<LinkedinCode>(test::created(), LinkedinCode::Fields{QStringLiteral("42"), LinkedinProfileType::job}),
    };
    for (const auto& record : built) {
        const auto scanned = container.scan(record->message());
        EXPECT_EQ(scanned->serializeCodeObjectDataType(), record->serializeCodeObjectDataType())
            << record->message().toStdString();
        EXPECT_EQ(scanned->serializeFields(), record->serializeFields()) << record->message().toStdString();
    }
}

}  // namespace
