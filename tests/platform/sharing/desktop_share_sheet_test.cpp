/*
 * Checks that a DesktopShareSheet backed by temporary preferences throws
 * ShareRequestRejectedException for requests it cannot show.
 */
#include "platform/sharing/desktop_share_sheet.h"
#include "platform/sharing/share_request_rejected_exception.h"
#include "support/temp_preferences.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopShareSheetTest, RejectsRequestsItCannotShow) {
    // The three requests are: one holding only a subject, one whose only value is an empty string,
    // and one listing a file that does not exist.
    const ShareRequest rejected[] = {
        {std::nullopt, QStringLiteral("Subject only"), {}, std::nullopt},
        {QString(), std::nullopt, {}, std::nullopt},
        {std::nullopt, std::nullopt, {QStringLiteral("/nonexistent/codes.csv")}, std::nullopt},
    };
    test::TempPreferences preferences;
    DesktopShareSheet sheet{preferences.storage};
    for (const ShareRequest& request : rejected)
        EXPECT_THROW(test::waitFor(sheet.present(request)), ShareRequestRejectedException);
}

}  // namespace
