/*
 * Tests how device information is parsed and read. IOSInfo derives a major version from its
 * version string and formats itself as text. PlatformInformationService::create awaits a
 * DeviceInfoReader and yields a service that reports whether the read succeeded. FailingReader
 * makes every read throw, while the desktop reader is expected to succeed.
 */
#include "infrastructure/device/platform_information_service.h"
#include "platform/device/desktop_device_info_reader.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FailingReader : public DeviceInfoReader {
public:
    // Throws from the coroutine, so create sees a failed read.
    QCoro::Task<IOSInfo> read() override { throw std::runtime_error("no device information"); }
};

TEST(IOSInfoTest, TheMajorVersionIsTheNumberBeforeTheFirstDot) {
    // The digits before the first dot give the major version, and an empty string or one that
    // starts with letters gives 0.
    const std::pair<const char*, int> cases[] = {{"17.2.1", 17}, {"16", 16}, {"9.3", 9}, {"", 0}, {"beta.1", 0}};
    for (const auto& [version, major] : cases)
        EXPECT_EQ(IOSInfo(QStringLiteral("iOS"), QString::fromLatin1(version), {}, {}).majorVersion(), major) << version;
    // toString puts the system name and version first, then the model and identifier after a
    // comma.
    EXPECT_EQ(IOSInfo(QStringLiteral("iOS"), QStringLiteral("17.2"), QStringLiteral("iPhone"), QStringLiteral("iPhone15,2"))
                  .toString(),
              QStringLiteral("iOS 17.2, iPhone iPhone15,2"));
}

TEST(PlatformInformationServiceTest, AFailedReadGivesAServiceWithoutDeviceInformation) {
    // The exception doesn't reach the test: create still returns a service, only without device
    // information.
    const auto failed = test::waitFor(PlatformInformationService::create(std::make_shared<FailingReader>()));
    EXPECT_FALSE(failed->isDeviceInfoRead());
    EXPECT_EQ(failed->iosInfo(), std::nullopt);

    const auto desktop = test::waitFor(PlatformInformationService::create(std::make_shared<DesktopDeviceInfoReader>()));
    ASSERT_TRUE(desktop->isDeviceInfoRead());
    EXPECT_FALSE(desktop->iosInfo()->systemName().isEmpty());
}

}  // namespace
