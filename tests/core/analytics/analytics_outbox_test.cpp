#include "core/analytics/analytics_outbox.h"
#include "core/crashlytics/core_crashlytics.h"
#include "fakes/fake_clock.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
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
    static QJsonObject event(int number) { return {{QStringLiteral("n"), number}}; }

    test::ScopedFakeClock clock;
    test::FakeHttpServer server;
    CoreCrashlytics crashlytics;
};

TEST_F(AnalyticsOutboxTest, PastTheCapTheOldestEventsGoAndTheRestLeaveInBatches) {
    const auto outbox = outboxTo(server.url(QStringLiteral("/collect")));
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
    quint16 closedPort = 0;
    {
        test::FakeHttpServer gone;
        closedPort = gone.port();
    }
    const auto outbox = outboxTo(QUrl(QStringLiteral("http://127.0.0.1:%1/collect").arg(closedPort)));
    outbox->add(event(1));
    test::waitFor(outbox->flush());

    EXPECT_EQ(outbox->pendingCount(), 1);
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

}  // namespace
