#include "platform/wifi/nmcli_wifi_joiner.h"

#include "platform/process/tool_process.h"
#include "platform/wifi/wifi_join_failed_exception.h"
#include "platform/wifi/wifi_unavailable_exception.h"

namespace {

// Network names are at most 32 bytes long.
constexpr int maximumSsidBytes = 32;
// nmcli's exit code when the NetworkManager service is not running.
constexpr int networkManagerNotRunning = 8;

bool needsPassword(const WifiNetwork& network) {
    return network.security != WifiSecurity::none && network.password;
}

// A lasting connection (nmcli keeps the profile), not hidden, waiting up to 30 s for the join.
// With "--ask" nmcli reads the password from its input, so it never shows in the process list.
// The name is never last, so nmcli cannot take a name such as "-h" for its help option.
QStringList argumentsFor(const WifiNetwork& network) {
    QStringList arguments{QStringLiteral("--wait"), QStringLiteral("30")};
    if (needsPassword(network))
        arguments << QStringLiteral("--ask");
    arguments << QStringLiteral("device") << QStringLiteral("wifi") << QStringLiteral("connect") << network.ssid
              << QStringLiteral("hidden") << QStringLiteral("no");
    if (needsPassword(network) && network.security == WifiSecurity::wep)
        arguments << QStringLiteral("wep-key-type") << QStringLiteral("key");
    return arguments;
}

QByteArray inputFor(const WifiNetwork& network) {
    return needsPassword(network) ? network.password->toUtf8() + '\n' : QByteArray();
}

QString reasonOf(const ToolRun& run) {
    const QString said = QString::fromUtf8(run.errorOutput).trimmed();
    return said.isEmpty() ? QStringLiteral("nmcli ended with exit code %1").arg(run.exitCode) : said;
}

}  // namespace

NmcliWifiJoiner::NmcliWifiJoiner(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

QCoro::Task<bool> NmcliWifiJoiner::join(WifiNetwork network) {
    const qsizetype ssidBytes = network.ssid.toUtf8().size();
    if (ssidBytes == 0 || ssidBytes > maximumSsidBytes)
        throw WifiJoinFailedException(
            QStringLiteral("a network name has 1 to %1 bytes, this one has %2").arg(maximumSsidBytes).arg(ssidBytes));

    // The password goes in as one line of nmcli's input; no valid one holds a line break.
    if (needsPassword(network) && (network.password->contains(u'\n') || network.password->contains(u'\r')))
        throw WifiJoinFailedException(QStringLiteral("a network password cannot hold a line break"));

    const ToolRun run =
        co_await ToolProcess::run(QStringLiteral("nmcli"), argumentsFor(network), timeLimit_, inputFor(network));
    switch (run.status) {
        case ToolRun::Status::notFound:
        case ToolRun::Status::failedToStart:
            throw WifiUnavailableException(QStringLiteral("NetworkManager's nmcli is not available"));
        case ToolRun::Status::timedOut:
            throw WifiJoinFailedException(QStringLiteral("nmcli did not answer in time"));
        case ToolRun::Status::finished:
            break;
    }
    if (run.exitCode == networkManagerNotRunning)
        throw WifiUnavailableException(QStringLiteral("NetworkManager is not running"));
    if (run.exitCode != 0)
        throw WifiJoinFailedException(reasonOf(run));
    co_return true;
}
