/*
 * Tests the profile-link records that wrap one username or profile id, and LinkedinCode, which
 * adds a profile type. A table of build and rebuild functions runs the same checks over each
 * record: the payload, the trimmed web link and app scheme, the title, the type string, and the
 * one-key field map round trip. fromFields keeps the message it is given instead of rebuilding it
 * from the fields.
 */
#include "domain/codes/bluesky_code.h"
#include "domain/codes/facebook_code.h"
#include "domain/codes/instagram_code.h"
#include "domain/codes/linkedin_code.h"
#include "domain/codes/malformed_map_exception.h"
#include "domain/codes/snapchat_code.h"
#include "domain/codes/tiktok_code.h"
#include "domain/codes/twitter_code.h"

#include <gtest/gtest.h>

namespace {

CodeObjectCommon common(std::optional<QString> title = std::nullopt) {
    return CodeObjectCommon{.id = Uuid(QStringLiteral("00000000-0000-1000-8000-000000000001")),
                            .encodingType = EncodingType::qr,
                            .customTitle = std::move(title),
                            .creationDate = DateTime::local(2025, 6, 1, 12),
                            .lastUpdateDate = DateTime::local(2025, 6, 2, 12)};
}

template <class Record>
std::shared_ptr<const UrlBasedCode> make(const QString& profile) {
    return std::make_shared<Record>(common(), profile);
}

template <class Record>
std::shared_ptr<const CodeObject> rebuilt(const CodeObject& record) {
    return Record::fromFields(common(), record.message(), record.serializeFields());
}

// One table row: type is the expected serializeCodeObjectDataType string, and key is the only key
// of the field map.
struct ProfileRecord {
    const char* type;
    const char* key;
    std::shared_ptr<const UrlBasedCode> (*build)(const QString&);
    std::shared_ptr<const CodeObject> (*fromFields)(const CodeObject&);
};

// The order must match expected[] in PayloadsAndLinks, which is read by the same index.
const ProfileRecord records[] = {
    {"facebook", "profileId", make<FacebookCode>, rebuilt<FacebookCode>},
    {"instagram", "username", make<InstagramCode>, rebuilt<InstagramCode>},
    {"twitter", "username", make<TwitterCode>, rebuilt<TwitterCode>},
    {"bluesky", "username", make<BlueskyCode>, rebuilt<BlueskyCode>},
    {"snapchat", "username", make<SnapchatCode>, rebuilt<SnapchatCode>},
    {"tiktok", "username", make<TikTokCode>, rebuilt<TikTokCode>},
};

// A name with blanks around it and characters that encoding changes.
const QString name = QStringLiteral(" jo é&x ");

TEST(ProfileLinkCodeTest, PayloadsAndLinks) {
    // The payload keeps the name untrimmed. The first two entries percent-encode it fully, & as
    // %26; the others insert it raw. The web link trims the name, and where it is encoded, blanks
    // and é are encoded but & stays raw. The app scheme uses the trimmed raw name, and the first
    // entry has no scheme.
    const struct {
        const char* payload;
        std::optional<QString> actionUrl;
        std::optional<QString> urlSchema;
    } expected[] = {
        {"https://www.facebook.com/%20jo%20%C3%A9%26x%20", QStringLiteral("https://facebook.com/jo%20%C3%A9&x"),
         std::nullopt},
        {"https://www.instagram.com/%20jo%20%C3%A9%26x%20", QStringLiteral("https://instagram.com/jo%20%C3%A9&x"),
         QStringLiteral("instagram://user?username=jo é&x")},
        {"https://www.twitter.com/ jo é&x ", QStringLiteral("https://twitter.com/jo é&x"),
         QStringLiteral("twitter://user?screen_name=jo é&x")},
        {"https://www.bsky.app/profile/ jo é&x ", QStringLiteral("https://www.bsky.app/profile/jo é&x"),
         QStringLiteral("bluesky://user?screen_name=jo é&x")},
        {"https://www.snapchat.com/add/ jo é&x ", QStringLiteral("https://www.snapchat.com/add/jo é&x"),
         QStringLiteral("snapchat://add/jo é&x")},
        {"https://www.tiktok.com/@ jo é&x ", QStringLiteral("https://tiktok.com/@jo é&x"),
         QStringLiteral("tiktok://@jo é&x")},
    };
    for (size_t i = 0; i < std::size(records); ++i) {
        const auto record = records[i].build(name);
        EXPECT_EQ(record->message(), QString::fromUtf8(expected[i].payload)) << records[i].type;
        EXPECT_EQ(record->actionUrl(), expected[i].actionUrl) << records[i].type;
        EXPECT_EQ(record->urlSchema(), expected[i].urlSchema) << records[i].type;
        // The title is the name as given, blanks included.
        EXPECT_EQ(record->title(), name) << records[i].type;
        EXPECT_EQ(record->serializeCodeObjectDataType(), QString::fromLatin1(records[i].type));
    }
    // A custom title still wins over the name.
    EXPECT_EQ(FacebookCode(common(QStringLiteral("Mine")), name).title(), QStringLiteral("Mine"));
}

TEST(ProfileLinkCodeTest, FieldMapsRoundTripAndKeepTheGivenMessage) {
    for (const auto& entry : records) {
        const auto record = entry.build(name);
        const QString key = QString::fromLatin1(entry.key);
        // The map holds the untrimmed name under the single key.
        EXPECT_EQ(record->serializeFields(), (ValueMap{{key, name}})) << entry.type;
        const auto back = entry.fromFields(*record);
        // equals holds after a rebuild and after copyCommonWith, and fails once the name differs.
        EXPECT_TRUE(back->equals(*record)) << entry.type;
        EXPECT_TRUE(back->copyCommonWith()->equals(*record)) << entry.type;
        EXPECT_FALSE(entry.build(QStringLiteral("other"))->equals(*record)) << entry.type;
    }
    // A missing key, or a number where the name belongs, throws.
    EXPECT_THROW(TikTokCode::fromFields(common(), {}, {}), MalformedMapException);
    EXPECT_THROW(FacebookCode::fromFields(common(), {}, {{QStringLiteral("profileId"), 3}}), MalformedMapException);
    // The given message is kept as is, even though it does not match the username.
    EXPECT_EQ(TwitterCode::fromFields(common(), QStringLiteral("scanned"), {{QStringLiteral("username"), QStringLiteral("a")}})
                  ->message(),
              QStringLiteral("scanned"));
}

TEST(LinkedinCodeTest, LinksByProfileType) {
    // For every type the payload keeps the trailing blank and the web link trims it. For jobs the
    // link path "jobs/view" differs from the scheme path "job".
    const struct {
        LinkedinProfileType type;
        const char* payload;
        const char* actionUrl;
        const char* urlSchema;
    } cases[] = {
        {LinkedinProfileType::personal, "https://www.linkedin.com/in/jane doe ", "https://www.linkedin.com/in/jane doe",
         "linkedin://in/jane doe"},
        {LinkedinProfileType::company, "https://www.linkedin.com/company/jane doe ",
         "https://www.linkedin.com/company/jane doe", "linkedin://company/jane doe"},
        {LinkedinProfileType::job, "https://www.linkedin.com/jobs/view/jane doe ",
         "https://www.linkedin.com/jobs/view/jane doe", "linkedin://job/jane doe"},
    };
    for (const auto& c : cases) {
        const LinkedinCode record(common(), {QStringLiteral("jane doe "), c.type});
        EXPECT_EQ(record.message(), QString::fromUtf8(c.payload));
        EXPECT_EQ(record.actionUrl(), QString::fromUtf8(c.actionUrl));
        EXPECT_EQ(record.urlSchema(), QString::fromUtf8(c.urlSchema));
        EXPECT_EQ(record.title(), QStringLiteral("jane doe "));
        const auto back = LinkedinCode::fromFields(common(), record.message(), record.serializeFields());
        EXPECT_TRUE(back->equals(record));
    }
    const LinkedinCode company(common(QStringLiteral("Work")), {QStringLiteral("acme"), LinkedinProfileType::company});
    // The profile type is stored by name as text.
    EXPECT_EQ(company.serializeFields(), (ValueMap{{QStringLiteral("identifier"), QStringLiteral("acme")},
                                                   {QStringLiteral("profileType"), QStringLiteral("company")}}));
    EXPECT_EQ(company.serializeCodeObjectDataType(), QStringLiteral("linkedin"));
    EXPECT_EQ(company.title(), QStringLiteral("Work"));
    // Records that differ in profile type are not equal; the second is built with no type given.
    EXPECT_FALSE(company.equals(LinkedinCode(common(QStringLiteral("Work")), {QStringLiteral("acme")})));
}

TEST(LinkedinCodeTest, FromFieldsReadsTheTypeByName) {
    // Builds from a fixed identifier and whatever value is placed under "profileType".
    const auto read = [](Value type) {
        return LinkedinCode::fromFields(common(), QStringLiteral("m"),
                                        {{QStringLiteral("identifier"), QStringLiteral("x")},
                                         {QStringLiteral("profileType"), std::move(type)}});
    };
    EXPECT_EQ(read(QStringLiteral("job"))->profileType(), LinkedinProfileType::job);
    // Names are matched case-sensitively, and an unknown name falls back to personal instead of
    // throwing.
    EXPECT_EQ(read(QStringLiteral("Job"))->profileType(), LinkedinProfileType::personal);
    EXPECT_EQ(read(QStringLiteral("job"))->message(), QStringLiteral("m"));
    // A non-text or null type throws, as does a map with no identifier.
    EXPECT_THROW(read(Value(1)), MalformedMapException);
    EXPECT_THROW(read(Value()), MalformedMapException);
    EXPECT_THROW(LinkedinCode::fromFields(common(), {}, {{QStringLiteral("profileType"), QStringLiteral("job")}}),
                 MalformedMapException);
}

}  // namespace
