/*
 * Answers connection questions from reachability probes, using a short-lived cache and one shared
 * in-flight probe. It relays the checker's periodic status only while statusChanged has listeners.
 * connectNotify starts the periodic checks on the first listener, and disconnectNotify queues
 * stopWhenNobodyListens, which stops them once no listener remains. Both probe answers and relayed
 * statuses refresh the cache.
 */
#include "infrastructure/connectivity/device_connectivity_checker_service.h"

#include "core/time/clock.h"

#include <QMetaMethod>
#include <QPointer>

namespace {

// An answer at most 5000 ms old is reused; an answer exactly 5000 ms old still counts.
constexpr qint64 answerFreshForMilliseconds = 5000;

QMetaMethod statusSignal() {
    return QMetaMethod::fromSignal(&ConnectivityCheckerService::statusChanged);
}

}  // namespace

DeviceConnectivityCheckerService::DeviceConnectivityCheckerService(ReachabilityOptions options)
    : checker_(std::move(options)) {}

QCoro::Task<bool> DeviceConnectivityCheckerService::hasConnection() {
    const qint64 now = Clock::current().now().millisecondsSinceEpoch();
    if (lastAnswer_ && now - lastAnswerTime_.millisecondsSinceEpoch() <= answerFreshForMilliseconds)
        co_return *lastAnswer_;
    // Joins the running probe. The local shared_ptr copy keeps that probe alive even if the member
    // is reset in the meantime.
    if (probeInFlight_) {
        const auto shared = probeInFlight_;
        co_return co_await shared->whenInitialized();
    }
    const auto probe = std::make_shared<Late<bool>>();
    probeInFlight_ = probe;
    // The service may be destroyed while the probe is out (a container torn down at quit).
    const QPointer<DeviceConnectivityCheckerService> alive(this);
    const bool answer = co_await checker_.hasInternetAccess();
    // Members are touched only if the service still exists after the await.
    if (alive) {
        remember(answer);
        probeInFlight_.reset();
    }
    // The Late is set even when the service is gone, so callers waiting on it still resume.
    probe->setVal(answer);
    co_return answer;
}

void DeviceConnectivityCheckerService::remember(bool answer) {
    lastAnswer_ = answer;
    lastAnswerTime_ = Clock::current().now();
}

void DeviceConnectivityCheckerService::passOn(ConnectivityStatus status) {
    // Any status other than disconnected counts as connected.
    remember(status != ConnectivityStatus::disconnected);
    Q_EMIT statusChanged(status);
}

void DeviceConnectivityCheckerService::connectNotify(const QMetaMethod& signal) {
    // Only the first listener of statusChanged sets up the proxy; later listeners find proxy_
    // already set and return here.
    if (signal != statusSignal() || proxy_)
        return;
    proxy_ = connect(&checker_, &ReachabilityChecker::statusChanged, this, &DeviceConnectivityCheckerService::passOn);
    checker_.startPeriodicChecks();
}

void DeviceConnectivityCheckerService::disconnectNotify(const QMetaMethod& signal) {
    // An invalid method means every connection was dropped at once. Qt holds its connection
    // lock here, so whether anyone still listens is asked once the disconnection is done.
    if ((signal.isValid() && signal != statusSignal()) || !proxy_)
        return;
    QMetaObject::invokeMethod(this, &DeviceConnectivityCheckerService::stopWhenNobodyListens, Qt::QueuedConnection);
}

void DeviceConnectivityCheckerService::stopWhenNobodyListens() {
    // Because this runs queued, listeners that reconnected in between keep the checks going.
    if (!proxy_ || isSignalConnected(statusSignal()))
        return;
    disconnect(proxy_);
    proxy_ = {};
    checker_.stopPeriodicChecks();
}
