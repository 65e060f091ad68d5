/*
 * Tests whether the internet is reachable by racing HEAD probes to all configured endpoints, and
 * on request repeats that check in a loop that reports status changes. Each probe is a detached
 * coroutine that shares one ProbeRace with the others. A run counter lets stopPeriodicChecks end
 * any loop that is still waiting.
 */
#include "infrastructure/connectivity/reachability_checker.h"

#include "core/async/late.h"
#include "core/network/http_client.h"
#include "core/time/clock.h"

#include <QPointer>

namespace {

// The probes of one check: the first success answers, or the last failure.
struct ProbeRace {
    // pending starts at the endpoint count and drops by one as each probe finishes.
    explicit ProbeRace(qsizetype probes) : pending(probes) {}

    Late<bool> answer;
    qsizetype pending;
};

QCoro::Task<> probe(std::shared_ptr<HttpClient> client, HttpRequest request, std::shared_ptr<ProbeRace> race) {
    bool reachable = false;
    try {
        // Only status 200 counts as reachable; a redirect or any other status does not.
        reachable = (co_await client->send(std::move(request))).status == 200;
    } catch (const std::exception&) {
        // A failed or timed-out probe counts as unreachable.
    }
    --race->pending;
    // The first success settles the race, while a failure settles it only when it is the last
    // probe to finish: with three failing endpoints, the third failure answers false. Any result
    // after the race is settled is ignored.
    if (!race->answer.isInitialized() && (reachable || race->pending == 0))
        race->answer.setVal(reachable);
}

}  // namespace

ReachabilityChecker::ReachabilityChecker(ReachabilityOptions options)
    : options_(std::move(options)), client_(std::make_shared<HttpClient>()) {}

ReachabilityChecker::~ReachabilityChecker() = default;

QCoro::Task<bool> ReachabilityChecker::hasInternetAccess() {
    // With no endpoints the answer is false at once, and no probes are sent.
    if (options_.endpoints.isEmpty())
        co_return false;
    auto race = std::make_shared<ProbeRace>(options_.endpoints.size());
    for (const QUrl& endpoint : options_.endpoints) {
        HttpRequest request;
        request.method = "HEAD";
        request.url = endpoint;
        request.timeout = options_.probeTimeout;
        // Runs on by itself; the race keeps what it needs.
        auto probing = probe(client_, std::move(request), race);
    }
    // Returns as soon as the race settles, while the remaining probes keep running.
    co_return co_await race->answer.whenInitialized();
}

void ReachabilityChecker::startPeriodicChecks() {
    if (checking_)
        return;
    checking_ = true;
    // A fresh run number, so a loop from an earlier start ends at its next check.
    auto running = runChecks(++run_);
}

void ReachabilityChecker::stopPeriodicChecks() {
    checking_ = false;
    ++run_;
    // Forgetting the last status makes the next start report its first status again.
    lastStatus_.reset();
}

QCoro::Task<> ReachabilityChecker::runChecks(int run) {
    const QPointer<ReachabilityChecker> self(this);
    const auto interval = options_.checkInterval;
    while (true) {
        const bool reachable = co_await hasInternetAccess();
        // Checked after each await, because the checker may be destroyed or stopped while the loop
        // is suspended.
        if (!self || self->run_ != run)
            co_return;
        const auto status = reachable ? ConnectivityStatus::connected : ConnectivityStatus::disconnected;
        if (lastStatus_ != status) {
            lastStatus_ = status;
            Q_EMIT statusChanged(status);
        }
        co_await Clock::current().delay(interval);
        if (!self || self->run_ != run)
            co_return;
    }
}
