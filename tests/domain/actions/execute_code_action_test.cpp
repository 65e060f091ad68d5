/*
 * Tests executeCodeAction against a service locator that SetUp resets and fills with recording
 * analytics and error log services, a factory for an SMS service that throws, and an async factory
 * for a Wi-Fi service. That factory waits 10 ms on the fake clock and then returns a service that
 * waits 30 seconds before reporting error 7. Each test taps a code through `tap`, which passes the
 * recording callbacks, and then checks the analytics events, the error log and the callbacks. The
 * tests move the fake clock themselves, so the order of advancing and waiting decides what has
 * happened when each check runs.
 */
#include "core/di/service_locator.h"
#include "domain/actions/execute_code_action.h"
#include "domain/actions/qr_code_unimplemented_action_exception.h"
#include "domain/actions/sms_code_action_service.h"
#include "domain/actions/wifi_code_action_service.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/wifi_code.h"
#include "fakes/fake_clock.h"
#include "fakes/plain_code.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_code_action_callbacks.h"
#include "fakes/recording_error_log.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// Shared common fields for every code tapped in this file; the encoding is qr.
const CodeObjectCommon common{Uuid(QStringLiteral("a3c1a2f0-0000-11ef-8000-000000000006")), EncodingType::qr};

// An action that takes 30 seconds of the fake clock and then reports an error with code 7.
template <class Contract>
class SlowActionService : public Contract {
public:
    explicit SlowActionService(test::FakeClock& clock) : clock_(clock) {}

    // The code, permission-denied and success arguments are ignored; only the error callback is
    // ever invoked.
    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode>, CodeActionErrorCallback error,
                          CodeActionPermissionDeniedCallback, CodeActionSuccessCallback) override {
        co_await clock_.delay(std::chrono::seconds(30));
        // The error comes only after the delay, so the caller's callbacks stay silent until the
        // clock has passed 30 seconds from the start of the wait.
        error(7);
    }

private:
    test::FakeClock& clock_;
};

class ThrowingSmsService : public SmsCodeActionService {
public:
    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode>, CodeActionErrorCallback,
                          CodeActionPermissionDeniedCallback, CodeActionSuccessCallback) override {
        // The co_return below makes this a coroutine, so the throw happens inside the coroutine
        // body rather than at the call that creates the task.
        throw std::runtime_error("composer crashed");
        co_return;
    }
};

class ExecuteCodeActionTest : public testing::Test {
protected:
    void SetUp() override {
        auto& locator = ServiceLocator::instance();
        locator.reset();
        locator.registerSingleton<AnalyticsService>(analytics);
        locator.registerSingleton<ErrorLogService>(errorLog);
        // Every SMS action in these tests resolves to the throwing service.
        locator.registerFactory<SmsCodeActionService>([] { return std::make_shared<ThrowingSmsService>(); });
        // The lambda captures this to reach the fixture's clock. Building the service waits 10 ms,
        // so a Wi-Fi tap cannot finish until a test advances the clock by that much.
        locator.registerFactoryAsync<WifiCodeActionService>(
            [this]() -> QCoro::Task<std::shared_ptr<WifiCodeActionService>> {
                co_await clock->delay(std::chrono::milliseconds(10));
                co_return std::make_shared<SlowActionService<WifiCodeActionService>>(*clock);
            });
    }
    // Resetting here clears the factories that hold this fixture, so later tests cannot reach it.
    void TearDown() override { ServiceLocator::instance().reset(); }

    QCoro::Task<> tap(std::shared_ptr<const BidimensionalCode> code) {
        // Arguments go in the order success, error, permission denied, which differs from the
        // order of the service's execute parameters.
        return executeCodeAction(std::move(code), callbacks.success(), callbacks.error(),
                                 callbacks.permissionDenied());
    }

    test::ScopedFakeClock clock;
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    test::RecordingCodeActionCallbacks callbacks;
};

TEST_F(ExecuteCodeActionTest, TheTapIsLoggedOnceAndTheActionReportsThroughTheCallbacksLater) {
    auto running = tap(std::make_shared<WifiCode>(common, WifiCode::Fields{QStringLiteral("Home"), QStringLiteral("WPA")}));
    // This releases the 10 ms wait in the Wi-Fi factory. The service's own 30-second wait has only
    // just begun.
    clock->advance(std::chrono::milliseconds(10));
    // Completes once the Wi-Fi service is built, before the network is joined.
    test::waitFor(std::move(running));
    EXPECT_TRUE(callbacks.nothingReported());
    // Exactly one event records the tap, with the category of the code ("wifi" for a WifiCode).
    ASSERT_EQ(analytics->events.size(), 1);
    EXPECT_EQ(analytics->events.first().name, QStringLiteral("tap_cta_result_page"));
    EXPECT_EQ(analytics->events.first().parameters, (ValueMap{{QStringLiteral("qr_category"), QStringLiteral("wifi")}}));

    clock->advance(std::chrono::seconds(30));
    // The error arrives after the tap's task has already completed, so the test polls instead of
    // awaiting.
    EXPECT_TRUE(test::waitUntil([&] { return !callbacks.errors.isEmpty(); }));
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{7}));
}

TEST_F(ExecuteCodeActionTest, ATypeWithoutAnActionFailsAfterTheTapIsLogged) {
    // PlainCode has no action, so awaiting the tap throws. The single analytics event shows that
    // the tap is logged before the missing action is detected.
    EXPECT_THROW(test::waitFor(tap(std::make_shared<test::PlainCode>(common))), QrCodeUnimplementedActionException);
    EXPECT_EQ(analytics->events.size(), 1);
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST_F(ExecuteCodeActionTest, AnErrorThatEscapesTheServiceGoesToTheErrorLogNotTheCaller) {
    // waitFor returns normally even though the service throws: the exception is recorded as text
    // in the error log, and no callback is called.
    test::waitFor(tap(std::make_shared<SmsCode>(common, SmsCode::Fields{{QStringLiteral("1")}})));
    ASSERT_TRUE(test::waitUntil([&] { return !errorLog->errors.isEmpty(); }));
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("composer crashed")));
    EXPECT_TRUE(callbacks.nothingReported());
}

}  // namespace
