#include "ui/flows/flow_fixture.h"
#include "ui/lottery/lottery_camera_screen_view_model.h"

#include <functional>

namespace {

// The pages as a person with a keyboard uses them, over the real shell: Tab reaches a control,
// outlined and in sight, and Enter or Space then does what a click does.
class PageKeysFlowTest : public test::FlowTest {
protected:
    struct Stop {
        const char* page;
        // Brings the app to the page, if it is not there yet.
        std::function<::testing::AssertionResult()> prepare;
        const char* control;
        Qt::Key key;
        // What the key did, as a click would have; leaves the app where the next stop expects it.
        std::function<::testing::AssertionResult()> took;
    };

    QQuickWindow* window() const { return harness->window(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(window(), key, modifiers);
        QTest::qWait(30);
    }
    ::testing::AssertionResult keysOn(const QString& name) const { return test::keysShownOn(window(), item(name)); }

    // The named control that holds the keys: the focused item or the nearest named one above it.
    QQuickItem* focusedControl() const {
        QQuickItem* control = window()->activeFocusItem();
        while (control && control->objectName().isEmpty())
            control = control->parentItem();
        return control;
    }

    // Presses Tab until the keys are on the control, going at most once round the window.
    ::testing::AssertionResult tabTo(const QString& name) const {
        for (int presses = 0; presses < 60; ++presses) {
            press(Qt::Key_Tab);
            if (QQuickItem* control = focusedControl(); control && control == item(name))
                return keysOn(name);
        }
        QQuickItem* focused = window()->activeFocusItem();
        return ::testing::AssertionFailure() << "Tab never reached " << name.toStdString() << "; the keys are on "
                                             << (focused ? focused->objectName().toStdString() : "nothing");
    }

    bool opened(const char* popup) const {
        return test::waitUntil([&] {
            QObject* found = harness->root()->findChild<QObject*>(QString::fromLatin1(popup));
            return found && found->property("opened").toBool();
        });
    }
    ::testing::AssertionResult openedThenClosed(const char* popup) const {
        if (!opened(popup))
            return ::testing::AssertionFailure() << popup << " did not open";
        pressEscape();
        if (!test::waitUntil([&] {
                QObject* found = harness->root()->findChild<QObject*>(QString::fromLatin1(popup));
                return !found || !found->property("visible").toBool();
            }))
            return ::testing::AssertionFailure() << popup << " did not close";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult property(const char* name, const char* key, const QVariant& expected) const {
        const bool matched = test::waitUntil([&] {
            QQuickItem* found = item(QString::fromLatin1(name));
            return found && found->property(key) == expected;
        });
        return matched ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure() << name << "." << key << " is not " << expected.toString().toStdString();
    }
};

TEST_P(PageKeysFlowTest, TabReachesEachPagesControlsOutlinedInSightAndTheKeysTakeThem) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(scanAQrCode());
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    const auto here = [] { return ::testing::AssertionSuccess(); };
    const auto history = [&] {
        if (auto tab = tap(QStringLiteral("tabItem1")); !tab)
            return tab;
        return drawn(QStringLiteral("historyRow0"));
    };
    const Stop stops[] = {
        {"history", history, "historyFilter1", Qt::Key_Space, [&] { return property("historyFilterBar", "activeFilter", 1); }},
        {"history", here, "historyFilter0", Qt::Key_Return, [&] { return property("historyFilterBar", "activeFilter", 0); }},
        {"history", here, "historySortButton", Qt::Key_Return, [&] { return openedThenClosed("historySortSheet"); }},
        {"history", here, "historyLeading", Qt::Key_Space,
         [&] {
             if (auto selecting = drawn(QStringLiteral("historySelectionBar")); !selecting)
                 return selecting;
             pressEscape();
             return property("historySelectionBar", "visible", false);
         }},
        // Tab stops on the list once; the next Tab is on its current row's chevron.
        {"history", here, "codeBoxDetails", Qt::Key_Return, [&] { return openedThenClosed("codeOptionsSheet"); }},
        {"history", here, "historyList", Qt::Key_Return, [&] { return at(QStringLiteral("/code-result")); }},
        {"code result", [&] { return drawn(QStringLiteral("qrCodeImageBox")); }, "qrCodeImageBox", Qt::Key_Return, [&] { return at(QStringLiteral("/code-result/image-detail")); }},
        {"image detail", [&] { return drawn(QStringLiteral("exportOption_text")); }, "exportOption_text", Qt::Key_Space, [&] { return openedThenClosed("shareSheet"); }},
        {"lottery camera",
         [&] {
             AppRouter::instance().go(QStringLiteral("/lottery-camera"));
             return drawn(QStringLiteral("lotteryManualButton"));
         },
         "lotteryManualButton", Qt::Key_Return, [&] { return drawn(QStringLiteral("lotteryGameField")); }},
    };

    for (const Stop& stop : stops) {
        SCOPED_TRACE(std::string(stop.page) + ": " + stop.control);
        ASSERT_TRUE(stop.prepare());
        const QString control = QString::fromLatin1(stop.control);
        ASSERT_TRUE(tabTo(control));
        harness->grabTo(QStringLiteral("%1/%2_%3.png")
                            .arg(test::screenshotFolder(QStringLiteral("page_keys")), control,
                                 GetParam() == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light")));
        press(stop.key);
        EXPECT_TRUE(stop.took());
    }
}

TIVORA_FLOWS_IN_BOTH_THEMES(PageKeysFlowTest);

}  // namespace
