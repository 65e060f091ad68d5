/*
 * Tests SmsLinkComposer, which turns phone numbers and a message into an sms: link and opens it
 * through a RecordingLinkOpener, but only when that opener takes the sms scheme.
 */
#include "fakes/recording_link_opener.h"
#include "platform/sms/sms_link_composer.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

TEST(SmsLinkComposerTest, OpensAnSmsLinkWithTheNumbersAndTheEncodedMessage) {
    const struct {
        QStringList numbers;
        QString message;
        const char* expected;
    } cases[] = {
        {{QStringLiteral("+34600000000"), QStringLiteral("611 22 33")}, QStringLiteral("Hi & bye?\nOK"),
         "sms:+34600000000,611%2022%2033?body=Hi%20%26%20bye%3F%0AOK"},
        {{QStringLiteral("123")}, QString(), "sms:123"},
    };
    // Numbers are joined by commas with their spaces escaped as %20. The body is escaped like a
    // query value, so a newline becomes %0A, and an empty message leaves out ?body entirely.
    for (const auto& entry : cases) {
        auto opener = std::make_shared<test::RecordingLinkOpener>(QSet<QString>{QStringLiteral("sms")});
        SmsLinkComposer composer(opener);
        EXPECT_TRUE(test::waitFor(composer.compose(entry.numbers, entry.message)));
        ASSERT_EQ(opener->opened.size(), 1);
        EXPECT_EQ(opener->opened.first().toEncoded(), QByteArray(entry.expected));
    }
}

TEST(SmsLinkComposerTest, WithoutAnSmsAppNothingIsOpened) {
    auto opener = std::make_shared<test::RecordingLinkOpener>();
    SmsLinkComposer composer(opener);
    // The default opener takes no scheme, so compose answers false and nothing is opened.
    EXPECT_FALSE(test::waitFor(composer.compose({QStringLiteral("123")}, QStringLiteral("Hi"))));
    EXPECT_TRUE(opener->opened.isEmpty());
}

}  // namespace
