/*
 * Tests NavigationFunctionalities::pushNamedAndCloseOverlayPopups against a local AppRouter:
 * before pushing, it closes the pop-ups registered with OverlayPopups, topmost first, and hides
 * the CommonLoadingOverlay, then resolves with the result the pushed page is popped with.
 * NotingPopup records its name in a shared list when closed and reports itself back to
 * OverlayPopups.
 */
#include "support/wait_for.h"
#include "ui/utilities/navigation_functionalities.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A pop-up that notes when it is closed, and in which order.
class NotingPopup : public QObject {
    Q_OBJECT
public:
    NotingPopup(QString name, QStringList& closings) : name_(std::move(name)), closings_(closings) {}

    // Invokable so it can be called by name; reporting closed() takes it out of OverlayPopups,
    // which is how the count drops to zero.
    Q_INVOKABLE void close() {
        closings_ << name_;
        OverlayPopups::instance().closed(this);
    }

private:
    QString name_;
    // A reference to the test's list, which must outlive the pop-up.
    QStringList& closings_;
};

class NavigationFunctionalitiesTest : public ::testing::Test {
protected:
    // Each test starts at "/settings", so a push lands one level below it.
    NavigationFunctionalitiesTest() { router.go(QStringLiteral("/settings")); }
    // The loader is a process-wide singleton, so it is force-hidden after each test whatever
    // show() calls are left.
    ~NavigationFunctionalitiesTest() override { CommonLoadingOverlay::instance().hideForced(); }

    QString topLocation() const { return router.location(); }

    AppRouter router;
};

TEST_F(NavigationFunctionalitiesTest, PopUpsAreClosedTopMostFirstAndTheLoaderHiddenBeforeThePush) {
    QStringList closings;
    NotingPopup sheet(QStringLiteral("sheet"), closings);
    NotingPopup dialog(QStringLiteral("dialog"), closings);
    OverlayPopups::instance().opened(&sheet);
    OverlayPopups::instance().opened(&dialog);
    // Shown twice, yet after the push no loader may remain.
    CommonLoadingOverlay::instance().show();
    CommonLoadingOverlay::instance().show();

    auto pushing = NavigationFunctionalities::pushNamedAndCloseOverlayPopups<QString>(
        QStringLiteral("/settings/themes"), {}, router);
    // The dialog, opened last, closes first.
    EXPECT_EQ(closings, (QStringList{QStringLiteral("dialog"), QStringLiteral("sheet")}));
    EXPECT_EQ(OverlayPopups::instance().count(), 0);
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
    EXPECT_EQ(topLocation(), QStringLiteral("/settings/themes"));

    // Popping with a QString completes the pending push with that value.
    router.pop(QStringLiteral("chosen"));
    EXPECT_EQ(test::waitFor(std::move(pushing)), std::optional<QString>(QStringLiteral("chosen")));
}

TEST_F(NavigationFunctionalitiesTest, AResultOfAnotherTypeGivesNone) {
    auto pushing =
        NavigationFunctionalities::pushNamedAndCloseOverlayPopups<QString>(QStringLiteral("/settings/help"), {}, router);
    // An int result does not match the QString the push was typed for, so it resolves to
    // std::nullopt.
    router.pop(42);
    EXPECT_EQ(test::waitFor(std::move(pushing)), std::nullopt);
}

}  // namespace

#include "navigation_functionalities_test.moc"
