/*
 * Checks that CoreFirebaseInstallations gives no token until one is set, and that after
 * setInstallationToken every read gives the stored token unchanged.
 */
#include "core/installations/core_firebase_installations.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

TEST(CoreFirebaseInstallationsTest, TheTokenIsTheSameAtEveryRead) {
    CoreFirebaseInstallations installations;
    EXPECT_EQ(test::waitFor(installations.getInstallationToken()), std::nullopt);
    installations.setInstallationToken(QStringLiteral("token-1"));
    EXPECT_EQ(test::waitFor(installations.getInstallationToken()), QStringLiteral("token-1"));
    EXPECT_EQ(test::waitFor(installations.getInstallationToken()), QStringLiteral("token-1"));
}

}  // namespace
