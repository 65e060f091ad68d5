/*
 * Checks that KeepAwake stays enabled through two preventSleep calls and that one allowSleep call
 * turns it off again.
 */
#include "infrastructure/device/keep_awake_prevent_device_sleep_service.h"

#include <gtest/gtest.h>

namespace {

TEST(KeepAwakePreventDeviceSleepServiceTest, TheScreenIsKeptOnUntilSleepIsAllowedAgain) {
    KeepAwake keepAwake;
    KeepAwakePreventDeviceSleepService service(keepAwake);
    service.preventSleep();
    service.preventSleep();
    EXPECT_TRUE(keepAwake.isEnabled());
    service.allowSleep();
    EXPECT_FALSE(keepAwake.isEnabled());
}

}  // namespace
