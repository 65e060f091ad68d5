#include "fakes/fake_command_line_tool.h"
#include "platform/wifi/nmcli_wifi_joiner.h"
#include "platform/wifi/wifi_unavailable_exception.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

QStringList connectArguments(const QString& ssid) {
    return {QStringLiteral("--wait"), QStringLiteral("30"),      QStringLiteral("device"),
            QStringLiteral("wifi"),   QStringLiteral("connect"), ssid};
}

TEST(NmcliWifiJoinerTest, CallsNmcliWithTheExactArgumentsOfEachSecurity) {
    const struct {
        WifiNetwork network;
        QStringList extra;
    } cases[] = {
        {{QStringLiteral("Home"), QStringLiteral("secret12"), WifiSecurity::wpa},
         {QStringLiteral("password"), QStringLiteral("secret12")}},
        {{QStringLiteral("Old"), QStringLiteral("12345"), WifiSecurity::wep},
         {QStringLiteral("password"), QStringLiteral("12345"), QStringLiteral("wep-key-type"), QStringLiteral("key")}},
        {{QStringLiteral("Cafe"), std::nullopt, WifiSecurity::none}, {}},
        {{QStringLiteral("Cafe"), QStringLiteral("ignored"), WifiSecurity::none}, {}},
        // Outside text stays one argument each, whatever it holds.
        {{QStringLiteral("My Net; rm -rf ~ \"$(x)\""), QStringLiteral("pass word'\n--ask"), WifiSecurity::wpa},
         {QStringLiteral("password"), QStringLiteral("pass word'\n--ask")}},
    };
    for (const auto& entry : cases) {
        test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"));
        NmcliWifiJoiner joiner;
        EXPECT_TRUE(test::waitFor(joiner.join(entry.network))) << entry.network.ssid.toStdString();
        ASSERT_EQ(nmcli.calls().size(), 1);
        EXPECT_EQ(nmcli.calls().first(), connectArguments(entry.network.ssid) + entry.extra);
    }
}

TEST(NmcliWifiJoinerTest, AFailedJoinAnswersFalse) {
    test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"),
                                    QStringLiteral("echo 'Error: No network with SSID found.' >&2; exit 10"));
    NmcliWifiJoiner joiner;
    EXPECT_FALSE(test::waitFor(joiner.join({QStringLiteral("Home"), QStringLiteral("secret12"), WifiSecurity::wpa})));
}

TEST(NmcliWifiJoinerTest, NamesTooLongForWifiFailWithoutCallingNmcli) {
    test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"));
    NmcliWifiJoiner joiner;
    const QString thirtyThreeBytes = QString(31, QLatin1Char('a')) + QStringLiteral("é");
    EXPECT_FALSE(test::waitFor(joiner.join({thirtyThreeBytes, std::nullopt, WifiSecurity::none})));
    EXPECT_TRUE(test::waitFor(joiner.join({QString(30, QLatin1Char('a')) + QStringLiteral("é"), std::nullopt,
                                           WifiSecurity::none})));
    EXPECT_EQ(nmcli.calls().size(), 1);
}

TEST(NmcliWifiJoinerTest, WithoutNetworkManagerTheJoinThrows) {
    {
        test::EmptyPath emptyPath;
        NmcliWifiJoiner joiner;
        EXPECT_THROW(test::waitFor(joiner.join({QStringLiteral("Home"), std::nullopt, WifiSecurity::none})),
                     WifiUnavailableException);
    }
    test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"),
                                    QStringLiteral("echo 'Error: NetworkManager is not running.' >&2; exit 8"));
    NmcliWifiJoiner joiner;
    EXPECT_THROW(test::waitFor(joiner.join({QStringLiteral("Home"), std::nullopt, WifiSecurity::none})),
                 WifiUnavailableException);
}

TEST(NmcliWifiJoinerTest, AJoinThatOutlivesTheTimeLimitIsStoppedAndFails) {
    test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"), QStringLiteral("exec sleep 30"));
    NmcliWifiJoiner joiner(std::chrono::milliseconds(100));
    EXPECT_FALSE(test::waitFor(joiner.join({QStringLiteral("Home"), std::nullopt, WifiSecurity::none}),
                               std::chrono::seconds(5)));
}

}  // namespace
