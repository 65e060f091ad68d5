/*
 * Tests NmcliWifiJoiner against a fake nmcli whose shell body decides its output and exit status,
 * and which records each argument list. A join runs `nmcli --wait 30 [--ask] device wifi connect
 * <ssid> hidden no`, adding WEP key options for WEP, and writes the password to nmcli's standard
 * input only when it passes --ask. nmcli's error text or exit code becomes a
 * WifiJoinFailedException. Names over 32 bytes and passwords with a line break fail before nmcli
 * runs, and a missing NetworkManager gives WifiUnavailableException.
 */
#include "fakes/fake_command_line_tool.h"
#include "platform/wifi/nmcli_wifi_joiner.h"
#include "platform/wifi/wifi_join_failed_exception.h"
#include "platform/wifi/wifi_unavailable_exception.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The expected argument list puts --ask before the subcommand. "hidden no" always follows the
// name, so the name is never the last argument.
QStringList connectArguments(const QString& ssid, bool asks = false) {
    QStringList arguments{QStringLiteral("--wait"), QStringLiteral("30")};
    if (asks)
        arguments << QStringLiteral("--ask");
    return arguments + QStringList{QStringLiteral("device"), QStringLiteral("wifi"), QStringLiteral("connect"), ssid,
                                   QStringLiteral("hidden"), QStringLiteral("no")};
}

// What a join failed with; empty when it succeeded.
QString failureOf(NmcliWifiJoiner& joiner, const WifiNetwork& network) {
    // Waits up to 5 seconds. A join that ends with false fails the check but still returns an
    // empty text; exceptions other than a join failure pass through.
    try {
        EXPECT_TRUE(test::waitFor(joiner.join(network), std::chrono::seconds(5)));
    } catch (const WifiJoinFailedException& failure) {
        return failure.message();
    }
    return {};
}

TEST(NmcliWifiJoinerTest, CallsNmcliWithTheExactArgumentsAndThePasswordOnItsInput) {
    const struct {
        WifiNetwork network;
        bool asks;
        QStringList extra;
    } cases[] = {
        {{QStringLiteral("Home"), QStringLiteral("secret12"), WifiSecurity::wpa}, true, {}},
        {{QStringLiteral("Old"), QStringLiteral("12345"), WifiSecurity::wep},
         true,
         {QStringLiteral("wep-key-type"), QStringLiteral("key")}},
        {{QStringLiteral("Cafe"), std::nullopt, WifiSecurity::none}, false, {}},
        {{QStringLiteral("Cafe"), QStringLiteral("ignored"), WifiSecurity::none}, false, {}},
        // Outside text stays one argument each, whatever it holds.
        {{QStringLiteral("My Net; rm -rf ~ \"$(x)\""), QStringLiteral("pass word' --ask $(x)"), WifiSecurity::wpa},
         true,
         {}},
        // A name that looks like an option is never the last argument, so nmcli takes it as a name.
        {{QStringLiteral("-h"), std::nullopt, WifiSecurity::none}, false, {}},
        {{QStringLiteral("--ask"), std::nullopt, WifiSecurity::none}, false, {}},
        {{QStringLiteral("--help"), QStringLiteral("secret12"), WifiSecurity::wpa}, true, {}},
    };
    for (const auto& entry : cases) {
        test::TempFolder folder;
        const QString input = folder.filePath(QStringLiteral("input"));
        // The fake copies its standard input into a file, so the test sees exactly what the joiner
        // wrote.
        test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"), QStringLiteral("cat > '%1'").arg(input));
        NmcliWifiJoiner joiner;
        EXPECT_TRUE(test::waitFor(joiner.join(entry.network))) << entry.network.ssid.toStdString();
        ASSERT_EQ(nmcli.calls().size(), 1);
        EXPECT_EQ(nmcli.calls().first(), connectArguments(entry.network.ssid, entry.asks) + entry.extra);
        QFile received(input);
        ASSERT_TRUE(received.open(QIODevice::ReadOnly));
        // With --ask the input is the password plus one newline; otherwise nothing was written.
        // Only entries with a password have asks set.
        EXPECT_EQ(received.readAll(), entry.asks ? entry.network.password->toUtf8() + '\n' : QByteArray());
    }
}

TEST(NmcliWifiJoinerTest, AJoinThatNmcliRefusesFailsWithItsReason) {
    // nmcli's error line becomes the message, without echo's trailing newline. With nothing on
    // stderr the message falls back to the exit code.
    const std::pair<const char*, const char*> refusals[] = {
        {"echo 'Error: No network with SSID \"Home\" found.' >&2; exit 10",
         "Error: No network with SSID \"Home\" found."},
        {"echo 'Error: Connection activation failed: Secrets were required.' >&2; exit 4",
         "Error: Connection activation failed: Secrets were required."},
        {"exit 4", "nmcli ended with exit code 4"},
    };
    for (const auto& [behaviour, reason] : refusals) {
        test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"), QString::fromUtf8(behaviour));
        NmcliWifiJoiner joiner;
        EXPECT_EQ(failureOf(joiner, {QStringLiteral("Home"), QStringLiteral("secret12"), WifiSecurity::wpa}),
                  QString::fromUtf8(reason));
    }
}

TEST(NmcliWifiJoinerTest, NamesTooLongAndPasswordsWithLineBreaksFailWithAClearErrorWithoutCallingNmcli) {
    test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"));
    NmcliWifiJoiner joiner;
    // 31 'a' plus é, which takes 2 bytes in UTF-8, makes 33 bytes from only 32 characters, so the
    // limit counts bytes. 30 'a' plus é is 32 bytes and is accepted.
    const QString thirtyThreeBytes = QString(31, QLatin1Char('a')) + QStringLiteral("é");
    EXPECT_EQ(failureOf(joiner, {thirtyThreeBytes, std::nullopt, WifiSecurity::none}),
              QStringLiteral("a network name has 1 to 32 bytes, this one has 33"));
    EXPECT_TRUE(failureOf(joiner, {QString(30, QLatin1Char('a')) + QStringLiteral("é"), std::nullopt,
                                   WifiSecurity::none})
                    .isEmpty());
    EXPECT_EQ(failureOf(joiner, {QStringLiteral("Home"), QStringLiteral("secret12\nmore"), WifiSecurity::wpa}),
              QStringLiteral("a network password cannot hold a line break"));
    // Only the 32-byte join reached nmcli; both rejected joins never called it.
    EXPECT_EQ(nmcli.calls().size(), 1);
}

// Two routes to unavailability: nmcli absent from PATH, and nmcli present but reporting that
// NetworkManager is not running.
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
    // exec turns the shell into sleep itself, so stopping the process stops the sleep.
    test::FakeCommandLineTool nmcli(QStringLiteral("nmcli"), QStringLiteral("exec sleep 30"));
    // A 100 ms limit, far below the 30 seconds the fake sleeps.
    NmcliWifiJoiner joiner(std::chrono::milliseconds(100));
    EXPECT_EQ(failureOf(joiner, {QStringLiteral("Home"), std::nullopt, WifiSecurity::none}),
              QStringLiteral("nmcli did not answer in time"));
}

}  // namespace
