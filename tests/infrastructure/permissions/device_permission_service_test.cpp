#include "core/di/service_locator.h"
#include "infrastructure/device/platform_information_service.h"
#include "infrastructure/permissions/device_permission_service.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// A device reporting the given system version.
class VersionReader : public DeviceInfoReader {
public:
    explicit VersionReader(QString version) : version_(std::move(version)) {}
    QCoro::Task<IOSInfo> read() override {
        co_return IOSInfo(QStringLiteral("iOS"), version_, QStringLiteral("iPhone"), QStringLiteral("iPhone15,2"));
    }

private:
    QString version_;
};

class DevicePermissionServiceTest : public ::testing::Test {
protected:
    ~DevicePermissionServiceTest() override { ServiceLocator::instance().reset(); }

    void onSystemVersion(const QString& version) {
        ServiceLocator::instance().reset();
        ServiceLocator::instance().registerSingletonAsync<PlatformInformationService>(
            [version] { return PlatformInformationService::create(std::make_shared<VersionReader>(version)); });
    }

    void answer(const QString& permission, const QString& status) {
        configuration.set(QStringLiteral("permission_") + permission, status);
    }

    test::ScopedConfiguration configuration;
    SystemPermissions permissions;
    DevicePermissionService service{permissions};
};

TEST_F(DevicePermissionServiceTest, TheDesktopGrantsUnlessConfiguredOtherwise) {
    onSystemVersion(QStringLiteral("12"));
    EXPECT_TRUE(test::waitFor(service.hasCameraPermission()));
    EXPECT_TRUE(test::waitFor(service.requestCameraPermission()));
    EXPECT_TRUE(test::waitFor(service.hasContactsPermission()));
    EXPECT_TRUE(test::waitFor(service.hasCalendarPermission()));
}

TEST_F(DevicePermissionServiceTest, ReadingTheCameraPermissionNeverAsks) {
    answer(QStringLiteral("camera"), QStringLiteral("denied"));
    EXPECT_FALSE(test::waitFor(service.hasCameraPermission()));
    EXPECT_TRUE(permissions.requests().isEmpty());
    answer(QStringLiteral("camera"), QStringLiteral("limited"));
    EXPECT_TRUE(test::waitFor(service.requestCameraPermission()));
    EXPECT_EQ(permissions.requests(), QList{SystemPermission::camera});
}

TEST_F(DevicePermissionServiceTest, ContactsAreRefusedOnlyWhenPermanentlyDenied) {
    const std::pair<const char*, bool> cases[] = {{"granted", true},          {"limited", true},
                                                  {"denied", true},           {"restricted", true},
                                                  {"permanentlyDenied", false}};
    for (const auto& [status, allowed] : cases) {
        answer(QStringLiteral("contacts"), QString::fromLatin1(status));
        EXPECT_EQ(test::waitFor(service.hasContactsPermission()), allowed) << status;
    }
}

TEST_F(DevicePermissionServiceTest, FromVersion17FullCalendarAccessIsAskedAfterAddingEvents) {
    onSystemVersion(QStringLiteral("17.2.1"));
    answer(QStringLiteral("calendarFullAccess"), QStringLiteral("denied"));
    EXPECT_FALSE(test::waitFor(service.hasCalendarPermission()));
    EXPECT_EQ(permissions.requests(), (QList{SystemPermission::calendarWriteOnly, SystemPermission::calendarFullAccess}));

    answer(QStringLiteral("calendarFullAccess"), QStringLiteral("granted"));
    EXPECT_TRUE(test::waitFor(service.hasCalendarPermission()));

    answer(QStringLiteral("calendarWriteOnly"), QStringLiteral("denied"));
    SystemPermissions refused;
    DevicePermissionService refusing(refused);
    EXPECT_FALSE(test::waitFor(refusing.hasCalendarPermission()));
    EXPECT_EQ(refused.requests(), QList{SystemPermission::calendarWriteOnly});
}

TEST_F(DevicePermissionServiceTest, UpToVersion16OrWithoutDeviceInformationOnePromptDecides) {
    answer(QStringLiteral("calendarFullAccess"), QStringLiteral("denied"));
    for (const char* version : {"16.7", "not a version"}) {
        SystemPermissions asked;
        DevicePermissionService calendar(asked);
        onSystemVersion(QString::fromLatin1(version));
        EXPECT_TRUE(test::waitFor(calendar.hasCalendarPermission())) << version;
        EXPECT_EQ(asked.requests(), QList{SystemPermission::calendarWriteOnly}) << version;
    }
}

}  // namespace
