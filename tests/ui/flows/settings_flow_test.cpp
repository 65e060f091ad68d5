/*
 * Checks that each settings screen, and the rating modal over the settings, leads back to where it
 * was opened, in both themes. The first test walks the settings rows and the licence pages,
 * leaving each by its back button or by Escape and checking both the router's location and what is
 * drawn. The second presents a rating modal over the settings and shows that taps and Escape reach
 * the modal and not the rows beneath it.
 */
#include "ui/flows/flow_fixture.h"
#include "ui/rating/rating_modal_screen.h"
#include "ui/rating/rating_modals.h"

namespace {

using SettingsFlowTest = test::FlowTest;

// Settings rows → each screen → back; licences → one licence → back; Escape on each.
TEST_P(SettingsFlowTest, EachScreenOfTheSettingsLeadsBackToWhereItWasOpened) {
    ASSERT_TRUE(start());
    // tabItem4 is the settings tab, as every settings flow here assumes.
    ASSERT_TRUE(tap(QStringLiteral("tabItem4")));
    ASSERT_TRUE(drawn(QStringLiteral("page:/settings")));

    ASSERT_TRUE(tap(QStringLiteral("settingsThemes")));
    ASSERT_TRUE(at(QStringLiteral("/settings/themes")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/settings/themes")));
    pressEscape();
    ASSERT_TRUE(at(QStringLiteral("/settings")));
    EXPECT_TRUE(drawn(QStringLiteral("settingsThemes")));

    ASSERT_TRUE(tap(QStringLiteral("settingsLicenses")));
    ASSERT_TRUE(at(QStringLiteral("/settings/licenses")));
    // The licence is left first by its own back button, then opened again below and left by
    // Escape, so that both ways back are checked.
    ASSERT_TRUE(tap(QStringLiteral("licenseRow_0")));
    ASSERT_TRUE(tap(QStringLiteral("licensePageBack")));
    EXPECT_TRUE(drawn(QStringLiteral("licenseRow_0")));
    EXPECT_TRUE(at(QStringLiteral("/settings/licenses")));
    ASSERT_TRUE(tap(QStringLiteral("licenseRow_0")));
    ASSERT_TRUE(drawn(QStringLiteral("licensePageBack")));
    pressEscape();
    EXPECT_TRUE(drawn(QStringLiteral("licenseRow_0")));
    EXPECT_TRUE(at(QStringLiteral("/settings/licenses")));
    ASSERT_TRUE(tap(QStringLiteral("licensesBack")));
    ASSERT_TRUE(at(QStringLiteral("/settings")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/settings")));
    EXPECT_TRUE(tap(QStringLiteral("settingsLicenses")));
    EXPECT_TRUE(at(QStringLiteral("/settings/licenses")));
    pressEscape();
    ASSERT_TRUE(at(QStringLiteral("/settings")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/settings")));
}

// The rating modal over the settings: its taps stay on it, and Escape closes it before anything else.
TEST_P(SettingsFlowTest, TheRatingModalTakesEveryTapAboveTheSettings) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(tap(QStringLiteral("tabItem4")));
    ASSERT_TRUE(drawn(QStringLiteral("settingsThemes")));
    // The modal's task finishes at once, so acting on the modal starts no real work.
    auto* rating = new RatingModalScreen([]() -> QCoro::Task<> { co_return; }, harness->root());
    ASSERT_TRUE(RatingModals::instance().present(rating));
    ASSERT_TRUE(drawn(QStringLiteral("ratingPicture_1")));

    auto* row = item(QStringLiteral("settingsThemes"));
    // The row's middle is mapped into window coordinates because both inputTakerAt and mouseClick
    // take points in the window.
    const QPointF rowMiddle = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    QQuickItem* taker = test::inputTakerAt(harness->window(), rowMiddle);
    // Whatever would take input at that point must be neither the row nor inside it, which shows
    // the modal lies over the row.
    EXPECT_TRUE(taker && !row->isAncestorOf(taker) && taker != row);
    // The click is still sent; the location check below shows that it did not open the themes
    // screen.
    QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, rowMiddle.toPoint());
    ASSERT_TRUE(tap(QStringLiteral("ratingPicture_1")));
    // Lets any navigation that the click or the tap queued run before the location is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/settings"));
    EXPECT_TRUE(drawn(QStringLiteral("ratingPicture_1")));

    pressEscape();
    // The modal counts as closed once its picture is either gone or hidden.
    EXPECT_TRUE(test::waitUntil([&] { return !item(QStringLiteral("ratingPicture_1")) ||
                                             !item(QStringLiteral("ratingPicture_1"))->isVisible(); }));
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/settings"));
    EXPECT_TRUE(drawn(QStringLiteral("settingsThemes")));
}

// Runs every test above once in each theme.
TIVORA_FLOWS_IN_BOTH_THEMES(SettingsFlowTest);

}  // namespace
