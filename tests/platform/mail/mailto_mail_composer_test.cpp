/*
 * Tests MailtoLink::build, which joins addresses with commas into a mailto link and adds cc, bcc,
 * subject and body query items only when given, percent-encoding each value. Also tests
 * MailtoMailComposer, which can send only when its link opener takes mailto links and composes by
 * opening the built link through it.
 */
#include "fakes/recording_link_opener.h"
#include "platform/mail/mailto_link.h"
#include "platform/mail/mailto_mail_composer.h"
#include "support/wait_for.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// The third case shows that a subject given as an empty string still adds "subject=", while
// nullopt adds nothing. The last case shows that &, :, %, ?, #, = and / are escaped inside values,
// that + in an address stays as written, and that ñ becomes its UTF-8 bytes %C3%B1.
TEST(MailtoLinkTest, BuildsTheLinkWithEachPartOnlyWhenGiven) {
    const struct {
        QStringList tos, ccs, bccs;
        std::optional<QString> subject, body;
        const char* expected;
    } cases[] = {
        {{QStringLiteral("a@x.com"), QStringLiteral("b@x.com")},
         {},
         {},
         std::nullopt,
         std::nullopt,
         "mailto:a@x.com,b@x.com"},
        {{QStringLiteral("a@x.com")},
         {QStringLiteral("c@x.com")},
         {QStringLiteral("d@x.com"), QStringLiteral("e@x.com")},
         QStringLiteral("Hi"),
         QStringLiteral("Text"),
         "mailto:a@x.com?cc=c@x.com&bcc=d@x.com,e@x.com&subject=Hi&body=Text"},
        {{}, {}, {}, QString(), std::nullopt, "mailto:?subject="},
        {{QStringLiteral("a+tag@x.com")},
         {},
         {},
         QStringLiteral("Q&A: 50% off? #1 = yes/no"),
         QStringLiteral("line 1\nline 2 ñ"),
         "mailto:a+tag@x.com?subject=Q%26A%3A%2050%25%20off%3F%20%231%20%3D%20yes%2Fno"
         "&body=line%201%0Aline%202%20%C3%B1"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(MailtoLink::build(entry.tos, entry.ccs, entry.bccs, entry.subject, entry.body).toEncoded(),
                  QByteArray(entry.expected));
}

TEST(MailtoLinkTest, TheSubjectArrivesExactlyAsWritten) {
    const QString subject = QStringLiteral("Q&A: 50% off? #1 = yes+no");
    const QUrl link = MailtoLink::build({QStringLiteral("a@x.com")}, {}, {}, subject, std::nullopt);
    // Decoding the subject fully must give back the exact text, including the literal '+'.
    EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
}

TEST(MailtoMailComposerTest, CanSendWhenAMailAppTakesMailtoLinksAndComposesThroughIt) {
    auto opener = std::make_shared<test::RecordingLinkOpener>();
    MailtoMailComposer composer(opener);
    EXPECT_FALSE(test::waitFor(composer.canSendMail()));

    opener->handledSchemes = {QStringLiteral("mailto")};
    EXPECT_TRUE(test::waitFor(composer.canSendMail()));
    EXPECT_TRUE(test::waitFor(composer.compose({QStringLiteral("Hi there"), {QStringLiteral("a@x.com")}, {}, {}, {}})));
    ASSERT_EQ(opener->opened.size(), 1);
    // Only a subject and one address were given, so the link carries nothing else.
    EXPECT_EQ(opener->opened.first().toEncoded(), QByteArray("mailto:a@x.com?subject=Hi%20there"));
}

}  // namespace
