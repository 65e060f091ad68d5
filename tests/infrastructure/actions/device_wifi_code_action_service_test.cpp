/*
 * Tests the Wi-Fi action service, which turns a WifiCode into a WifiNetwork for a joiner and
 * reports failures through the error callback, sometimes with a code. Each join call first builds
 * a PlatformInformationService from PhoneReader, whose read either returns a fixed phone
 * description or throws, so the same service can be run as on a phone or not. It then runs execute
 * against the fixture's recording joiner. The cases pin down how the encryption text and password
 * choose the security, when a password is refused before any join, and which failures carry which
 * code.
 */
#include "domain/codes/wifi_code.h"
#include "fakes/recording_code_action_callbacks.h"
#include "fakes/recording_wifi_joiner.h"
#include "infrastructure/actions/device_wifi_code_action_service.h"
#include "support/captured_log.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

const CodeObjectCommon common{Uuid(QStringLiteral("a3c1a2f0-0000-11ef-8000-000000000002")), EncodingType::qr};

class PhoneReader : public DeviceInfoReader {
public:
    explicit PhoneReader(bool readable) : readable_(readable) {}
    // read throws when readable_ is false, and create must still succeed. This is how the tests
    // pick the off-phone platform.
    QCoro::Task<IOSInfo> read() override {
        if (!readable_)
            throw std::runtime_error("not a phone");
        co_return IOSInfo(QStringLiteral("iOS"), QStringLiteral("17.2"), QStringLiteral("iPhone"),
                          QStringLiteral("iPhone15,2"));
    }

private:
    bool readable_;
};

class DeviceWifiCodeActionServiceTest : public testing::Test {
protected:
    // onPhone defaults to false, so only the tests that pass true see the phone-specific error
    // code.
    void join(const WifiCode::Fields& fields, bool onPhone = false) {
        const auto information =
            test::waitFor(PlatformInformationService::create(std::make_shared<PhoneReader>(onPhone)));
        DeviceWifiCodeActionService service(information, joiner);
        test::waitFor(service.execute(std::make_shared<WifiCode>(common, fields), callbacks.error(),
                                      callbacks.permissionDenied(), callbacks.success()));
    }

    std::shared_ptr<test::RecordingWifiJoiner> joiner = std::make_shared<test::RecordingWifiJoiner>();
    test::RecordingCodeActionCallbacks callbacks;
};

TEST_F(DeviceWifiCodeActionServiceTest, JoinsWithTheSecurityTheRecordCallsFor) {
    // Encryption text is matched without regard to case. WPA and WPA2 give wpa, WEP gives wep, and
    // an empty type with a password gives wpa. A WEP record with no password joins as open. WEP
    // accepts the 3-character '123', so the length rule applies only to WPA joins.
    const struct {
        QString encryption;
        std::optional<QString> password;
        WifiNetwork expected;
    } cases[] = {
        {QStringLiteral("WPA"),
         QStringLiteral("secret12"),
         {QStringLiteral("Home"), QStringLiteral("secret12"), WifiSecurity::wpa}},
        {QStringLiteral("WPA2"),
         QStringLiteral("secret12"),
         {QStringLiteral("Home"), QStringLiteral("secret12"), WifiSecurity::wpa}},
        {QStringLiteral("wep"),
         QStringLiteral("123"),
         {QStringLiteral("Home"), QStringLiteral("123"), WifiSecurity::wep}},
        {QStringLiteral(""),
         QStringLiteral("secret12"),
         {QStringLiteral("Home"), QStringLiteral("secret12"), WifiSecurity::wpa}},
        // A network named open joins without a password, or as WPA when it is given one of any length.
        {QStringLiteral("none"), QStringLiteral("abc"), {QStringLiteral("Home"), QStringLiteral("abc"), WifiSecurity::wpa}},
        {QStringLiteral("NONE"), std::nullopt, {QStringLiteral("Home"), std::nullopt, WifiSecurity::none}},
        {QStringLiteral("none"), QStringLiteral(""), {QStringLiteral("Home"), std::nullopt, WifiSecurity::none}},
        {QStringLiteral("WEP"), std::nullopt, {QStringLiteral("Home"), std::nullopt, WifiSecurity::none}},
    };
    // The joiner's list is cleared for each row so every row expects exactly one network. The
    // callbacks are never cleared, so the final check covers all rows.
    for (const auto& entry : cases) {
        joiner->joined.clear();
        join({QStringLiteral("Home"), entry.encryption, entry.password});
        EXPECT_EQ(joiner->joined, QList<WifiNetwork>{entry.expected}) << entry.encryption.toStdString();
    }
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST_F(DeviceWifiCodeActionServiceTest, AShortPasswordIsRefusedWithCodeZeroBeforeAnyJoin) {
    // Worked numbers: the 7-character '1234567' is refused here, while the 8-character 'secret12'
    // joins in the test above, so a WPA password needs at least 8 characters.
    join({QStringLiteral("Home"), QStringLiteral("WPA"), QStringLiteral("1234567")});
    join({QStringLiteral("Home"), QStringLiteral("WPA"), std::nullopt});
    join({QStringLiteral("Home"), QStringLiteral(""), QStringLiteral("short")});
    // Without a type a network is not taken as open: no password is too short too.
    join({QStringLiteral("Home"), QStringLiteral(""), std::nullopt});
    // An empty password with no type is refused, while the same empty password under 'none' joins
    // as open.
    join({QStringLiteral("Home"), QStringLiteral(""), QStringLiteral("")});
    // All five refusals carry code zero, and the joiner is never called.
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(joiner->joined.isEmpty());
}

TEST_F(DeviceWifiCodeActionServiceTest, AnEmptyNetworkNameDoesNothing) {
    // An empty network name ends the action before any password check: the 1-character password,
    // which would otherwise be refused, reports nothing.
    join({QString(), QStringLiteral("WPA"), QStringLiteral("1")});
    EXPECT_TRUE(joiner->joined.isEmpty());
    EXPECT_TRUE(callbacks.nothingReported());
}

TEST_F(DeviceWifiCodeActionServiceTest, AFailedWepJoinOnAPhoneReportsCodeOneAndOtherFailuresAnErrorWithoutCode) {
    // Only a failed WEP join on a phone yields code 1. The same WEP failure off a phone, or a WPA
    // failure on a phone, gives an error without a code.
    joiner->succeeds = false;
    join({QStringLiteral("Old"), QStringLiteral("WEP"), QStringLiteral("12345")}, true);
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{1}));

    callbacks.errors.clear();
    join({QStringLiteral("Old"), QStringLiteral("WEP"), QStringLiteral("12345")}, false);
    join({QStringLiteral("Home"), QStringLiteral("WPA"), QStringLiteral("secret12")}, true);
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt, std::nullopt}));
}

// A join the system refuses (no such network, wrong password, a name too long) reaches the user.
TEST_F(DeviceWifiCodeActionServiceTest, ARefusedJoinReportsAnError) {
    joiner->refusal = QStringLiteral("Error: No network with SSID \"Home\" found.");
    // A refusal follows the same rule as any failed join: no code off a phone, and code 1 for WEP
    // on a phone.
    join({QStringLiteral("Home"), QStringLiteral("WPA"), QStringLiteral("secret12")});
    join({QStringLiteral("Old"), QStringLiteral("WEP"), QStringLiteral("12345")}, true);
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt, 1}));
    EXPECT_TRUE(callbacks.successes == 0 && callbacks.permissionDenials == 0);
}

// A system that cannot join networks: the log says why, and the user is told that joining is not
// available, even for a WEP network on a phone.
TEST_F(DeviceWifiCodeActionServiceTest, WithoutANetworkManagerItLogsWhyAndReportsThatJoiningIsUnavailable) {
    joiner->unavailable = true;
    // Created before the joins so that their log output is captured.
    test::CapturedLog log;
    join({QStringLiteral("Home"), QStringLiteral("WPA"), QStringLiteral("secret12")});
    join({QStringLiteral("Old"), QStringLiteral("WEP"), QStringLiteral("12345")}, true);
    const std::optional<int> unavailable = static_cast<int>(QrCodeWifiActionServiceErrors::joiningUnavailable);
    // Unavailability overrides the WEP-on-phone rule: both joins report joiningUnavailable, and
    // each one logs its own line, hence the count of two.
    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{unavailable, unavailable}));
    EXPECT_EQ(log.messages().filter(QStringLiteral("joining Wi-Fi networks is not available on this system")).size(), 2)
        << log.messages().join('\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("needs NetworkManager (nmcli)")));
}

}  // namespace
