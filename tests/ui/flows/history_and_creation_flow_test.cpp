#include "application/shell/main_screen_cubit.h"
#include "support/wheel_scrolling.h"
#include "ui/flows/flow_fixture.h"

namespace {

using HistoryAndCreationFlowTest = test::FlowTest;

// A scan in the history → row → result → Close → history; the search takes what is typed. Escape
// leaves the search, as its Cancel does, then the selection, as its Done does, and then, on the
// tab's first page, nothing more.
TEST_P(HistoryAndCreationFlowTest, AHistoryRowOpensItsResultTheSearchTakesTheKeyboardAndEscapeLeavesTheModes) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(scanAQrCode());
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    ASSERT_TRUE(drawn(QStringLiteral("page:/camera")));

    ASSERT_TRUE(tap(QStringLiteral("tabItem1")));
    ASSERT_TRUE(tap(QStringLiteral("historyRow0")));
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    ASSERT_TRUE(at(QStringLiteral("/history")));
    EXPECT_TRUE(drawn(QStringLiteral("historyRow0")));

    // The mouse wheel scrolls the filter bar to its last filter, whole, and back to the sort button.
    QQuickItem* filters = item(QStringLiteral("historyFilterList"));
    const auto whollyShown = [&](const QString& name) { return test::whollyInside(item(name), filters); };
    const auto turn = [&](int angle) {
        for (int notch = 0; notch < 3; ++notch)
            test::turnWheel(filters, angle);
    };
    ASSERT_TRUE(drawn(QStringLiteral("historyFilter3")));
    ASSERT_FALSE(whollyShown(QStringLiteral("historyFilter3")));
    turn(-120);
    EXPECT_TRUE(test::waitUntil([&] { return whollyShown(QStringLiteral("historyFilter3")); }));
    EXPECT_TRUE(drawn(QStringLiteral("historyFilter3")));
    turn(120);
    EXPECT_TRUE(test::waitUntil([&] { return whollyShown(QStringLiteral("historySortButton")); }));

    ASSERT_TRUE(tap(QStringLiteral("historySearchAction")));
    ASSERT_TRUE(drawn(QStringLiteral("historySearchField")));
    auto* field = item(QStringLiteral("historySearchField"));
    ASSERT_TRUE(test::waitUntil([&] { return field->hasActiveFocus(); }));
    harness->typeText(QStringLiteral("1234"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("1234"));
    EXPECT_TRUE(drawn(QStringLiteral("historyRow0")));
    harness->typeText(QStringLiteral("x"));
    ASSERT_TRUE(drawn(QStringLiteral("historyEmptyState")));

    pressEscape();
    ASSERT_TRUE(drawn(QStringLiteral("historyFilter0")));
    EXPECT_TRUE(drawn(QStringLiteral("historyRow0")));
    EXPECT_FALSE(item(QStringLiteral("historySearchField"))->isVisible());

    ASSERT_TRUE(tap(QStringLiteral("historyLeading")));
    ASSERT_TRUE(drawn(QStringLiteral("historySelectionBar")));
    const auto tabBarShown = [&] { return locator.get<MainScreenCubit>()->state().showTabBar; };
    ASSERT_FALSE(tabBarShown());
    pressEscape();
    ASSERT_TRUE(drawn(QStringLiteral("tabItem1")));
    EXPECT_TRUE(tabBarShown());
    EXPECT_FALSE(item(QStringLiteral("historySelectionBar"))->isVisible());
    EXPECT_TRUE(drawn(QStringLiteral("historySearchAction")));

    pressEscape();
    EXPECT_TRUE(at(QStringLiteral("/history")));
    EXPECT_TRUE(drawn(QStringLiteral("historyRow0")));
}

// Every kind of code from the menu → its form → back to the menu; a text code → result → Close.
TEST_P(HistoryAndCreationFlowTest, EveryKindOfCodeOpensItsFormAndATextCodeIsCreated) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(tap(QStringLiteral("tabItem3")));
    ASSERT_TRUE(drawn(QStringLiteral("page:/code-creation-menu")));
    const QStringList kinds = shownNames(QStringLiteral("createCode_"));
    ASSERT_FALSE(kinds.isEmpty());
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        ASSERT_TRUE(tap(kind));
        ASSERT_TRUE(at(QStringLiteral("/code-creation-menu/code-creation")));
        ASSERT_TRUE(drawn(QStringLiteral("creationCreateButton")));
        pressEscape();
        // A form that starts with values asks before it is left, as its back button does.
        ASSERT_TRUE(test::waitUntil([&] {
            QQuickItem* leave = item(QStringLiteral("leaveCreationLeave"));
            return AppRouter::instance().location() == QLatin1String("/code-creation-menu") || (leave && leave->isVisible());
        }));
        if (AppRouter::instance().location() != QLatin1String("/code-creation-menu")) {
            ASSERT_TRUE(tap(QStringLiteral("leaveCreationLeave")));
        }
        ASSERT_TRUE(at(QStringLiteral("/code-creation-menu")));
        ASSERT_TRUE(drawn(QStringLiteral("page:/code-creation-menu")));
    }

    ASSERT_TRUE(tap(QStringLiteral("createCode_text")));
    ASSERT_TRUE(at(QStringLiteral("/code-creation-menu/code-creation")));
    ASSERT_TRUE(tap(QStringLiteral("formFieldInput")));
    auto* input = item(QStringLiteral("formFieldInput"));
    ASSERT_TRUE(test::waitUntil([&] { return input->hasActiveFocus(); }));
    harness->typeText(QStringLiteral("Hello"));
    // A tap on the empty area below the form takes the focus away; what is typed next goes nowhere.
    auto* form = item(QStringLiteral("creationScroll"));
    const QPointF empty = form->mapToScene(QPointF(form->width() / 2, form->height() - 20));
    QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, empty.toPoint());
    EXPECT_TRUE(test::waitUntil([&] { return !input->hasActiveFocus(); }));
    harness->typeText(QStringLiteral("!"));
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("Hello"));

    ASSERT_TRUE(tap(QStringLiteral("creationCreateButton")));
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    const QString location = AppRouter::instance().location();
    EXPECT_TRUE(drawn(QStringLiteral("page:") + location)) << location.toStdString();
}

TIVORA_FLOWS_IN_BOTH_THEMES(HistoryAndCreationFlowTest);

}  // namespace
