/*
 * Tests DeviceConnectivityCheckerService against a local fake HTTP server and a fake clock. A
 * check sends a HEAD probe to each of four endpoints and reports a connection once any of them
 * answers 200. A closed port, any other status, a dropped connection and a probe slower than
 * probeTimeout all count as failures. Callers who ask at the same time share one check, and its
 * answer is reused for five seconds. While statusChanged has a listener, the checker also checks
 * on its own, waiting on the clock between checks and emitting when the status changes.
 */
#include "fakes/fake_clock.h"
#include "infrastructure/connectivity/device_connectivity_checker_service.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;
using test::FakeResponse;

// Four probe endpoints on one local server; the handler decides how each one answers.
class DeviceConnectivityCheckerServiceTest : public ::testing::Test {
protected:
    // Ends the checker's wait for its next check, so that nothing waits on the clock once it is gone.
    ~DeviceConnectivityCheckerServiceTest() override {
        clock->advance(std::chrono::hours(1));
        // Waiting until no delay is pending makes sure the checker has left its wait before the
        // fake clock goes away with the fixture.
        test::waitUntil([this] { return clock->pendingDelays() == 0; });
    }

    // Probes of the local server answer at once; the default time limit leaves room for a loaded
    // machine, and the tests of the limit give their own.
    ReachabilityOptions options(milliseconds probeTimeout = milliseconds(5000)) const {
        ReachabilityOptions options;
        for (const char* path : {"/resolver", "/echo", "/sample-a", "/sample-b"})
            options.endpoints.append(server.url(QString::fromLatin1(path)));
        options.probeTimeout = probeTimeout;
        return options;
    }

    // Makes every probe answer with the same status, so a test can flip all answers between
    // checks.
    void answerAll(int status) {
        server.setHandler([status](const test::RecordedRequest&) { return FakeResponse{status, {}, {}, {}, -1}; });
    }

    // Counts every request the server has received since the fixture started; each check adds
    // four, one per endpoint.
    qsizetype probes() const { return server.requests().size(); }

    test::ScopedFakeClock clock;
    test::FakeHttpServer server;
};

TEST_F(DeviceConnectivityCheckerServiceTest, ReachableWhenAnEndpointAnswers200ToAHeadRequest) {
    server.setHandler([](const test::RecordedRequest& request) {
        return FakeResponse{request.url.path() == QLatin1String("/sample-b") ? 200 : 503, {}, {}, {}, -1};
    });
    DeviceConnectivityCheckerService service(options());
    EXPECT_TRUE(test::waitFor(service.hasConnection()));
    // All four endpoints are probed even though only /sample-b answers 200.
    ASSERT_EQ(probes(), 4);
    for (const auto& request : server.requests())
        EXPECT_EQ(request.method, QByteArray("HEAD"));
}

TEST_F(DeviceConnectivityCheckerServiceTest, UnreachableWhenNoEndpointAnswers200) {
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nothing listens, so the first endpoint cannot connect.
    const QUrl closedAddress = test::FakeHttpServer().url(QStringLiteral("/"));
    server.setHandler([](const test::RecordedRequest& request) {
        // 204 is a success status but not 200, so /echo still counts as unreachable; /sample-a
        // drops the connection before sending any body.
        FakeResponse response{request.url.path() == QLatin1String("/echo") ? 204 : 500, {}, {}, {}, -1};
        if (request.url.path() == QLatin1String("/sample-a"))
            response.dropAfterBodyBytes = 0;
        return response;
    });
    ReachabilityOptions unreachable = options();
    unreachable.endpoints.replace(0, closedAddress);
    DeviceConnectivityCheckerService service(unreachable);
    EXPECT_FALSE(test::waitFor(service.hasConnection()));
}

TEST_F(DeviceConnectivityCheckerServiceTest, SlowEndpointsCountAsUnreachableAfterTheTimeLimit) {
    server.setHandler([](const test::RecordedRequest&) {
        FakeResponse slow;
        // Each answer takes 5000 ms against a 200 ms limit, and the 2000 ms wait shows that the
        // limit ends the check, not the answers.
        slow.delay = milliseconds(5000);
        return slow;
    });
    DeviceConnectivityCheckerService service(options(milliseconds(200)));
    EXPECT_FALSE(test::waitFor(service.hasConnection(), milliseconds(2000)));
}

TEST_F(DeviceConnectivityCheckerServiceTest, OneQuickAnswerSufficesWithoutWaitingForTheSlowOnes) {
    server.setHandler([](const test::RecordedRequest& request) {
        FakeResponse response;
        // Only /echo answers at once; the others take 10000 ms, longer than both the 8000 ms limit
        // and the 2000 ms wait, so true can only come from /echo.
        if (request.url.path() != QLatin1String("/echo"))
            response.delay = milliseconds(10000);
        return response;
    });
    DeviceConnectivityCheckerService service(options(milliseconds(8000)));
    EXPECT_TRUE(test::waitFor(service.hasConnection(), milliseconds(2000)));
}

TEST_F(DeviceConnectivityCheckerServiceTest, CallersTogetherShareOneProbeAndAnAnswerIsReusedForFiveSeconds) {
    answerAll(200);
    DeviceConnectivityCheckerService service(options());
    auto first = service.hasConnection();
    auto second = service.hasConnection();
    // Both callers asked before either was awaited, and the four probes counted afterwards show
    // they shared one check.
    EXPECT_TRUE(test::waitFor(std::move(first)));
    EXPECT_TRUE(test::waitFor(std::move(second)));
    EXPECT_EQ(probes(), 4);

    answerAll(500);
    // At exactly 5000 ms the earlier answer is still reused, even though every endpoint now fails,
    // and no probe is sent.
    clock->advance(milliseconds(5000));
    EXPECT_TRUE(test::waitFor(service.hasConnection()));
    EXPECT_EQ(probes(), 4);

    // One millisecond more makes the answer stale, so a new check of four probes runs and returns
    // false.
    clock->advance(milliseconds(1));
    EXPECT_FALSE(test::waitFor(service.hasConnection()));
    EXPECT_EQ(probes(), 8);
}

// The container can go (at quit, between tests) while a probe is out: the caller still gets its answer.
TEST_F(DeviceConnectivityCheckerServiceTest, AServiceDestroyedWhileItsProbeIsOutStillAnswersItsCaller) {
    answerAll(200);
    auto service = std::make_unique<DeviceConnectivityCheckerService>(options());
    auto asked = service->hasConnection();
    // The service goes away right after the check started, while its probes are still out.
    service.reset();
    EXPECT_TRUE(test::waitFor(std::move(asked)));
}

TEST_F(DeviceConnectivityCheckerServiceTest, ListenersSeeChangesAsTheyComeAndTheLastStatusIsTheAnswer) {
    bool up = true;
    server.setHandler([&up](const test::RecordedRequest&) { return FakeResponse{up ? 200 : 500, {}, {}, {}, -1}; });
    DeviceConnectivityCheckerService service(options());
    // A check has ended when its four probes were made and the checker waits for the next one.
    const auto checked = [this](qsizetype probesBefore) {
        // One pending delay means the checker is waiting on the clock for its next periodic check.
        return test::waitUntil(
            [this, probesBefore] { return probes() == probesBefore + 4 && clock->pendingDelays() == 1; });
    };
    const auto nextCheck = [&] {
        const qsizetype probesBefore = probes();
        // 10000 ms of fake time is enough here to end the checker's wait and start its next
        // periodic check.
        clock->advance(milliseconds(10000));
        return checked(probesBefore);
    };
    QList<ConnectivityStatus> seen;
    const auto listening = QObject::connect(&service, &ConnectivityCheckerService::statusChanged,
                                            [&seen](ConnectivityStatus status) { seen.append(status); });
    // Connecting the listener starts the first check by itself, from zero probes, and it reports
    // connected.
    ASSERT_TRUE(checked(0));
    EXPECT_EQ(seen, QList{ConnectivityStatus::connected});

    up = false;
    ASSERT_TRUE(nextCheck());
    EXPECT_EQ(seen, (QList{ConnectivityStatus::connected, ConnectivityStatus::disconnected}));
    const qsizetype probesSoFar = probes();
    // Asking right after a periodic check reuses that check's answer, as the unchanged probe count
    // shows.
    EXPECT_FALSE(test::waitFor(service.hasConnection()));
    EXPECT_EQ(probes(), probesSoFar);

    // A check that finds the same status emits nothing, so seen stays at two entries.
    ASSERT_TRUE(nextCheck());
    EXPECT_EQ(seen.size(), 2);
    up = true;
    ASSERT_TRUE(nextCheck());
    EXPECT_EQ(seen, (QList{ConnectivityStatus::connected, ConnectivityStatus::disconnected,
                           ConnectivityStatus::connected}));
    EXPECT_TRUE(test::waitFor(service.hasConnection()));
    QObject::disconnect(listening);
}

TEST_F(DeviceConnectivityCheckerServiceTest, PeriodicChecksRunOnlyWhileSomeoneListens) {
    answerAll(200);
    DeviceConnectivityCheckerService service(options());
    // Whether a check starts after the next one was due: one that should start is given the room
    // of a loaded machine, one that should not a short while to show itself.
    const auto checkStarts = [this](milliseconds within) {
        const qsizetype before = probes();
        // 30000 ms of fake time passes, so any periodic check that was due would start.
        clock->advance(milliseconds(30000));
        return test::waitUntil([this, before] { return probes() > before; }, within);
    };
    const auto checksGoOn = [&] { return checkStarts(milliseconds(10000)); };
    const auto checksStopped = [&] { return !checkStarts(milliseconds(200)); };
    // With no listener, not even a first check starts.
    EXPECT_TRUE(checksStopped());

    QList<ConnectivityStatus> seen;
    const auto record = [&seen](ConnectivityStatus status) { seen.append(status); };
    auto listening = QObject::connect(&service, &ConnectivityCheckerService::statusChanged, record);
    // Each new listener receives a status from a fresh check even though the status stays
    // connected, so seen grows by one per connection.
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 1; }));
    QObject::disconnect(listening);
    EXPECT_TRUE(checksStopped());

    // A listener that goes away with its receiver has cancelled too.
    auto receiver = std::make_unique<QObject>();
    // With a receiver as context, destroying the receiver removes the connection without an
    // explicit disconnect.
    QObject::connect(&service, &ConnectivityCheckerService::statusChanged, receiver.get(), record);
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 2; }));
    receiver.reset();
    EXPECT_TRUE(checksStopped());

    listening = QObject::connect(&service, &ConnectivityCheckerService::statusChanged, record);
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 3; }));
    // With a listener connected again, a due check starts within the longer wait.
    EXPECT_TRUE(checksGoOn());
    QObject::disconnect(listening);
}

}  // namespace
