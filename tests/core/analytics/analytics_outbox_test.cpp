/*
 * Checks AnalyticsOutbox, which keeps at most maxEvents events, sends them in batches built by a
 * request factory, and decides what to log when sending fails. outboxTo() builds an outbox named
 * "Test service" with a batch size of 100. Its factory posts each batch as a compact JSON array to
 * the given URL, and the outbox reports through a Firebase Crashlytics service over the fixture's
 * CoreCrashlytics.
 */
#include "core/analytics/analytics_outbox.h"
#include "core/crashlytics/core_crashlytics.h"
#include "fakes/fake_clock.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "support/captured_log.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

class AnalyticsOutboxTest : public ::testing::Test {
protected:
    std::shared_ptr<AnalyticsOutbox> outboxTo(const QUrl& url) {
        return std::make_shared<AnalyticsOutbox>(
            QStringLiteral("Test service"), 100,
            [url](const QList<QJsonObject>& batch) {
                QJsonArray events;
                for (const QJsonObject& event : batch)
                    events.append(event);
                HttpRequest request;
                request.method = "POST";
                request.url = url;
                request.body = QJsonDocument(events).toJson(QJsonDocument::Compact);
                return request;
            },
            std::make_shared<FirebaseCrashlyticsService>(crashlytics));
    }
    // Each event carries only its number under "n", so the requests show which events were sent.
    static QJsonObject event(int number) { return {{QStringLiteral("n"), number}}; }

    test::ScopedFakeClock clock;
    test::FakeHttpServer server;
    CoreCrashlytics crashlytics;
};

TEST_F(AnalyticsOutboxTest, PastTheCapTheOldestEventsGoAndTheRestLeaveInBatches) {
    const auto outbox = outboxTo(server.url(QStringLiteral("/collect")));
    // The last event sent has n 1000, so maxEvents is 1000: adding events 0 to 1000 drops event 0,
    // and the 1000 kept leave as 10 batches of 100.
    for (int i = 0; i <= AnalyticsOutbox::maxEvents; ++i)
        outbox->add(event(i));
    EXPECT_EQ(outbox->pendingCount(), AnalyticsOutbox::maxEvents);
    test::waitFor(outbox->flush());

    ASSERT_EQ(server.requests().size(), 10);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().first().body).array().first()[QStringLiteral("n")].toInt(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().last().body).array().last()[QStringLiteral("n")].toInt(), 1000);
    EXPECT_EQ(outbox->pendingCount(), 0);
}

TEST_F(AnalyticsOutboxTest, OfflineBatchesWaitUnloggedForTheNextFlush) {
    // The server is destroyed at the end of this block, so its port refuses connections.
    quint16 closedPort = 0;
    {
        test::FakeHttpServer gone;
        closedPort = gone.port();
    }
    // An unreachable server keeps the event pending and reports nothing.
    const auto outbox = outboxTo(QUrl(QStringLiteral("http://127.0.0.1:%1/collect").arg(closedPort)));
    outbox->add(event(1));
    test::waitFor(outbox->flush());

    EXPECT_EQ(outbox->pendingCount(), 1);
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

TEST_F(AnalyticsOutboxTest, ASpellOfBusyAnswersIsLoggedOnceAndABatchSentEndsIt) {
    // Each request takes the next status: three busy answers, one 200, then a 502 for the second
    // event.
    QList<int> statuses{503, 429, 500, 200, 502};
    server.setHandler([&statuses](const test::RecordedRequest&) { return test::FakeResponse::json("{}", statuses.takeFirst()); });
    const auto outbox = outboxTo(server.url(QStringLiteral("/collect")));
    const test::CapturedLog log;
    const auto logged = [&log] { return log.messages().filter(QStringLiteral("not reported")); };

    outbox->add(event(1));
    // Three failing flushes write only one log line, and that line names the first status, 503.
    for (int attempt = 0; attempt < 3; ++attempt)
        test::waitFor(outbox->flush());
    EXPECT_EQ(outbox->pendingCount(), 1);
    ASSERT_EQ(logged().size(), 1) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(logged().first().contains(QStringLiteral("not reported (the server answered with status 503): UnusableAnswer: "
                                                         "Test service answered a batch of 1 events with status 503")))
        << logged().first().toStdString();

    // The fourth answer is 200, so the event is sent and the spell of failures ends.
    test::waitFor(outbox->flush());
    EXPECT_EQ(outbox->pendingCount(), 0);
    // A new spell starts with the 502, so it is logged again; five requests were made in all.
    outbox->add(event(2));
    test::waitFor(outbox->flush());
    ASSERT_EQ(logged().size(), 2);
    EXPECT_TRUE(logged().last().contains(QStringLiteral("status 502"))) << logged().last().toStdString();
    EXPECT_TRUE(crashlytics.reports().isEmpty());
    EXPECT_EQ(server.requests().size(), 5);
}

}  // namespace
