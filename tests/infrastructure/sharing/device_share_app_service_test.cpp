/*
 * Drives DeviceShareAppService against a recording share sheet and checks three things. It finds
 * the anchor rectangle of a QML item in screen coordinates, or none for an item that is not shown
 * or is null. It turns text, subject and file shares into ShareRequest values that are recorded in
 * call order. It passes the sheet's outcome back to the caller.
 */
#include "fakes/recording_share_sheet.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "support/qml_harness.h"
#include "support/wait_for.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh recording sheet, shared with the service, so the requests it holds come
// only from that test.
class DeviceShareAppServiceTest : public testing::Test {
protected:
    std::shared_ptr<test::RecordingShareSheet> sheet = std::make_shared<test::RecordingShareSheet>();
    DeviceShareAppService service{sheet};
};

TEST_F(DeviceShareAppServiceTest, TheAnchorIsTheItemsRectangleInScreenCoordinates) {
    test::QmlHarness harness;
    const QByteArray qml =
        "import QtQuick\nItem { Item { objectName: \"button\"; x: 10; y: 20; width: 100; height: 40 } }";
    ASSERT_TRUE(harness.loadText(qml)) << harness.errors().join(QLatin1Char('\n')).toStdString();
    // The window's own origin on screen is added to the item's position, so the expected anchor
    // holds wherever the window is placed.
    const QPointF window = harness.window()->mapToGlobal(QPointF(0, 0));

    const std::optional<QRectF> anchor = service.getSharePositionOrigin(harness.find(QStringLiteral("button")));
    ASSERT_TRUE(anchor);
    EXPECT_EQ(*anchor, QRectF(window + QPointF(10, 20), window + QPointF(110, 60)));
}

TEST_F(DeviceShareAppServiceTest, AnItemThatIsNotOnScreenGivesNoAnchor) {
    QQuickItem detached;
    // An item that is in no window, and a null pointer, both give an empty optional rather than a
    // rectangle.
    EXPECT_FALSE(service.getSharePositionOrigin(&detached));
    EXPECT_FALSE(service.getSharePositionOrigin(nullptr));
}

TEST_F(DeviceShareAppServiceTest, ATextIsSharedWithItsSubjectOnlyWhenGiven) {
    const QRectF anchor(1, 2, 3, 4);
    test::waitFor(service.shareText(anchor, QStringLiteral("Look"), QStringLiteral("https://example.com")));
    test::waitFor(service.shareText(std::nullopt, std::nullopt, QStringLiteral("Just text")));

    // Requests are kept in the order the shares were made, and a share with no subject or anchor
    // records them as absent.
    ASSERT_EQ(sheet->requests.size(), 2);
    EXPECT_EQ(sheet->requests[0],
              (ShareRequest{QStringLiteral("https://example.com"), QStringLiteral("Look"), {}, anchor}));
    EXPECT_EQ(sheet->requests[1], (ShareRequest{QStringLiteral("Just text"), std::nullopt, {}, std::nullopt}));
}

TEST_F(DeviceShareAppServiceTest, FilesAreSharedByTheirPathsInOrderWithoutText) {
    // The outcome is set before the share, so the dismissal seen by the caller can only come from
    // the sheet.
    sheet->outcome = ShareOutcome::dismissed;
    const ShareOutcome outcome = test::waitFor(service.shareXFiles(
        {{QStringLiteral("/tmp/b.csv"), QStringLiteral("Codes")}, {QStringLiteral("/tmp/a.txt"), QStringLiteral("A")}},
        std::nullopt));

    EXPECT_EQ(outcome, ShareOutcome::dismissed);
    ASSERT_EQ(sheet->requests.size(), 1);
    // Only the paths go to the sheet, in the order given; the names paired with them are not part
    // of the request.
    EXPECT_EQ(sheet->requests[0],
              (ShareRequest{std::nullopt, std::nullopt, {QStringLiteral("/tmp/b.csv"), QStringLiteral("/tmp/a.txt")},
                            std::nullopt}));
}

}  // namespace
