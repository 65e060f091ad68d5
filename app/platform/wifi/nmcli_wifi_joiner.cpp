#include "platform/wifi/nmcli_wifi_joiner.h"

#include "platform/process/tool_process.h"
#include "platform/wifi/wifi_unavailable_exception.h"

namespace {

// Network names are at most 32 bytes long.
constexpr int maximumSsidBytes = 32;
// nmcli's exit code when the NetworkManager service is not running.
constexpr int networkManagerNotRunning = 8;

// A lasting connection (nmcli keeps the profile), not hidden, waiting up to 30 s for the join.
QStringList argumentsFor(const WifiNetwork& network) {
    QStringList arguments{QStringLiteral("--wait"), QStringLiteral("30"),      QStringLiteral("device"),
                          QStringLiteral("wifi"),   QStringLiteral("connect"), network.ssid};
    if (network.security == WifiSecurity::none || !network.password)
        return arguments;
    arguments << QStringLiteral("password") << *network.password;
    if (network.security == WifiSecurity::wep)
        arguments << QStringLiteral("wep-key-type") << QStringLiteral("key");
    return arguments;
}

}  // namespace

NmcliWifiJoiner::NmcliWifiJoiner(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

QCoro::Task<bool> NmcliWifiJoiner::join(WifiNetwork network) {
    const int ssidBytes = network.ssid.toUtf8().size();
    if (ssidBytes == 0 || ssidBytes > maximumSsidBytes)
        co_return false;

    const ToolRun run = co_await ToolProcess::run(QStringLiteral("nmcli"), argumentsFor(network), timeLimit_);
    switch (run.status) {
        case ToolRun::Status::notFound:
        case ToolRun::Status::failedToStart:
            throw WifiUnavailableException(QStringLiteral("NetworkManager's nmcli is not available"));
        case ToolRun::Status::timedOut:
            co_return false;
        case ToolRun::Status::finished:
            break;
    }
    if (run.exitCode == networkManagerNotRunning)
        throw WifiUnavailableException(QStringLiteral("NetworkManager is not running"));
    co_return run.exitCode == 0;
}
