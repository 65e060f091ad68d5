#include "support/code_pictures.h"
#include "support/settle.h"
#include "support/wheel_scrolling.h"
#include "ui/flows/flow_fixture.h"
#include "ui/lottery/lottery_camera_screen_view_model.h"

#include <QLineF>

#include <algorithm>
#include <functional>

namespace {

// Every page of the app as a person with a keyboard alone uses it, over the real shell: Tab
// reaches each control in reading order, outlined, and Enter or Space takes it.
class PageKeysFlowTest : public test::FlowTest {
protected:
    // Presses Tab until the keys are on the named control, which is then outlined in sight.
    ::testing::AssertionResult tabTo(const QString& name) const {
        QStringList passed;
        for (int presses = 0; presses < 60; ++presses) {
            if (QQuickItem* control = item(name); control && window()->activeFocusItem() &&
                                                  (control == window()->activeFocusItem() ||
                                                   control->isAncestorOf(window()->activeFocusItem())))
                return keysOn(name);
            press(Qt::Key_Tab);
            passed << focusedName();
        }
        return ::testing::AssertionFailure() << "Tab never reached " << name.toStdString() << ", it went through "
                                             << passed.join(QStringLiteral(", ")).toStdString();
    }
    // The stops that Tab goes through from where the keys are, in order.
    ::testing::AssertionResult tabsThrough(const QStringList& stops) const {
        for (const QString& stop : stops) {
            press(Qt::Key_Tab);
            if (auto on = keysOn(stop); !on)
                return on << " (after Tab)";
        }
        return ::testing::AssertionSuccess();
    }
    // The outline shown in the control or in a part of it.
    static QQuickItem* shownOutline(QQuickItem* control) {
        QList<QQuickItem*> parts = control->childItems();
        while (!parts.isEmpty()) {
            QQuickItem* part = parts.takeFirst();
            if (part->isVisible() && part->objectName().endsWith(QLatin1String("Focus")))
                return part;
            parts += part->childItems();
        }
        return nullptr;
    }
    template <class Model>
    Model* pageModel(const char* page) const {
        QQuickItem* shownPage = item(QString::fromLatin1(page));
        return shownPage ? shownPage->property("model").value<Model*>() : nullptr;
    }
};

// The scanner's app bar first, then its page, then the tab bar; Tab from the last tab goes round
// to the app bar, Shift+Tab back.
TEST_P(PageKeysFlowTest, TabGoesFromTheAppBarThroughThePageToTheTabBarAndRound) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(drawn(QStringLiteral("tabItem0")));
    const QStringList tabs = shownNames(QStringLiteral("tabItem"));
    EXPECT_TRUE(tabsThrough(QStringList{"photoImportButton", "helpButton", "ScanScreenTabButtonSingle",
                                        "ScanScreenTabButtonMulti", "ScanScreenTabButtonManual"} +
                            tabs + QStringList{"photoImportButton"}));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(keysOn(tabs.last()));
    harness->grabTo(QStringLiteral("%1/tab_bar_%2.png")
                        .arg(test::screenshotFolder(QStringLiteral("page_keys")),
                             GetParam() == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light")));
}

// Each tab, and a control of each page, from the keys alone: Tab to it, then its key.
TEST_P(PageKeysFlowTest, EveryTabAndAControlOfEachPageAreTakenFromTheKeys) {
    ASSERT_TRUE(start());
    const auto atPage = [&](const char* location) {
        return [this, location] { return at(QString::fromLatin1(location)); };
    };
    const auto shownItem = [&](const char* name) { return [this, name] { return drawn(QString::fromLatin1(name)); }; };
    bool soundBefore = false;
    const struct Step {
        const char* control;
        QList<Qt::Key> keys;
        std::function<::testing::AssertionResult()> then;
    } steps[] = {
        {"ScanScreenTabButtonMulti", {Qt::Key_Space}, shownItem("batchToast")},
        {"ScanScreenTabButtonSingle", {Qt::Key_Return}, [&] {
             return item(QStringLiteral("batchToast"))->isVisible() ? ::testing::AssertionFailure() << "still in Multi"
                                                                    : ::testing::AssertionSuccess();
         }},
        {"ScanScreenTabButtonManual", {Qt::Key_Return}, atPage("/camera/barcode-input")},
        // The manual entry opens with the keys in its field, which Tab goes round with Paste and
        // Search; Escape leaves it.
        {"barcodeInputField", {Qt::Key_Escape}, atPage("/camera")},
        {"helpButton", {Qt::Key_Return}, atPage("/camera/help")},
        {"helpBack", {Qt::Key_Return}, atPage("/camera")},
        {"tabItem1", {Qt::Key_Return}, atPage("/history")},
        {"tabItem3", {Qt::Key_Return}, atPage("/code-creation-menu")},
        {"barcodeSection", {Qt::Key_Space}, [&] {
             const bool folded = !item(QStringLiteral("barcodeSection"))->property("expanded").toBool();
             press(Qt::Key_Return);
             return folded && item(QStringLiteral("barcodeSection"))->property("expanded").toBool()
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "the keys did not fold and unfold the section";
         }},
        {"createCode_barcodeEan13", {Qt::Key_Return}, atPage("/code-creation-menu/code-creation")},
        {"creationColourButton", {Qt::Key_Return}, [&] {
             const bool opened = test::waitUntil([&] {
                 QObject* sheet = harness->root()->findChild<QObject*>(QStringLiteral("colorSelectionSheet"));
                 return sheet && sheet->property("opened").toBool();
             });
             press(Qt::Key_Escape);
             return opened ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no colour sheet";
         }},
        {"creationBackButton", {Qt::Key_Return}, atPage("/code-creation-menu")},
        {"tabItem4", {Qt::Key_Return}, atPage("/settings")},
        {"settingsSoundSwitch", {Qt::Key_Space}, [&] {
             auto* settings = pageModel<QObject>("page:/settings");
             return test::waitUntil([&] { return settings->property("soundActive").toBool() != soundBefore; })
                        ? keysOn(QStringLiteral("settingsSoundSwitch"))
                        : ::testing::AssertionFailure() << "Space left the sound as it was";
         }},
        {"settingsPrivacy", {}, shownItem("settingsPrivacy")},
        {"settingsLicenses", {Qt::Key_Return}, atPage("/settings/licenses")},
        {"licensesList", {Qt::Key_Down, Qt::Key_Return}, shownItem("licensePageBack")},
        {"licensePageBack", {Qt::Key_Return}, shownItem("licensesList")},
        {"licensesBack", {Qt::Key_Return}, atPage("/settings")},
        {"settingsHelp", {Qt::Key_Return}, atPage("/settings/help")},
        {"helpItem_11", {Qt::Key_Space}, [&] {
             return test::waitUntil([&] { return item(QStringLiteral("helpItem_11"))->property("open").toBool(); })
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "Space left the answer closed";
         }},
        {"helpContact", {Qt::Key_Return}, atPage("/settings/help/contact")},
        {"contactReason_1", {Qt::Key_Space}, [&] {
             auto* contact = pageModel<QObject>("page:/settings/help/contact");
             return contact && contact->property("selectedIndex").toInt() == 1
                        ? keysOn(QStringLiteral("contactReason_1"))
                        : ::testing::AssertionFailure() << "the second reason is not chosen";
         }},
        {"contactBack", {Qt::Key_Return}, atPage("/settings/help")},
        {"helpBack", {Qt::Key_Return}, atPage("/settings")},
        {"tabItem0", {Qt::Key_Return}, atPage("/camera")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.control);
        ASSERT_TRUE(tabTo(QString::fromLatin1(step.control)));
        if (auto* settings = pageModel<QObject>("page:/settings"))
            soundBefore = settings->property("soundActive").toBool();
        for (Qt::Key key : step.keys)
            press(key);
        ASSERT_TRUE(step.then());
    }
}

// The keys stay on a control while the wheel scrolls it out of sight and another window has the
// keys for a while: back in this window, the page and the list stay where the wheel left them.
TEST_P(PageKeysFlowTest, AVisitToAnotherWindowLeavesThePageWhereTheWheelScrolledIt) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(tap(QStringLiteral("tabItem4")));
    const struct {
        const char* page;
        const char* control;
        // What the wheel turns: the control itself, or the page that holds it.
        bool scrollsItself;
    } places[] = {
        {"settingsLicenses", "licensesList", true},
        {"settingsHelp", "helpItem_0", false},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.control);
        ASSERT_TRUE(tap(QString::fromLatin1(place.page)));
        ASSERT_TRUE(tabTo(QString::fromLatin1(place.control)));
        QQuickItem* control = item(QString::fromLatin1(place.control));
        QQuickItem* scroller = control;
        while (!place.scrollsItself && scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        ASSERT_TRUE(scroller);
        QQuickItem* outlined = window()->activeFocusItem();
        for (int notch = 0; notch < 10; ++notch)
            test::turnWheel(scroller, -120);
        // Read where the wheel left it once the page has come to rest.
        ASSERT_TRUE(test::waitUntil([&] {
            return !scroller->property("moving").toBool() && !test::whollyInside(shownOutline(control), scroller);
        }));
        const qreal scrolled = scroller->property("contentY").toReal();

        QWindow other;
        other.resize(200, 200);
        other.show();
        other.requestActivate();
        ASSERT_TRUE(test::waitUntil([&] { return !outlined->hasActiveFocus(); }));
        window()->requestActivate();
        ASSERT_TRUE(test::waitUntil([&] { return outlined->hasActiveFocus(); }));
        test::settle();
        EXPECT_EQ(scroller->property("contentY").toReal(), scrolled);

        // The keys moving on show the control they reach.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Tab);
        EXPECT_TRUE(keysOn(QString::fromLatin1(place.control)));
        EXPECT_LT(scroller->property("contentY").toReal(), scrolled);
        pressEscape();
        ASSERT_TRUE(at(QStringLiteral("/settings")));
    }
}

// The outline round the control with the keys shows whole, cut by no clipping item above it, and
// leaves the text it surrounds clear: the text lies within the line's inner edge, round corners
// included.
TEST_P(PageKeysFlowTest, AnOutlineIsDrawnWholeAndLeavesItsTextClear) {
    ASSERT_TRUE(start());
    const auto toContact = [&] {
        for (const char* step : {"tabItem4", "settingsHelp", "helpContact"}) {
            if (auto tapped = tap(QString::fromLatin1(step)); !tapped)
                return tapped;
        }
        return at(QStringLiteral("/settings/help/contact"));
    };
    const auto toLinkResult = [&] {
        AppRouter::instance().go(QStringLiteral("/camera"));
        showTheCamera(test::savePicture(test::pictureWithQrCode(QStringLiteral("https://tivora.example/read"), QSize(320, 240),
                                                                QPoint(160, 120)),
                                        pictures.path(), QStringLiteral("link.png")));
        auto result = at(QStringLiteral("/code-result"));
        showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
        return result;
    };
    const struct {
        const char* place;
        std::function<::testing::AssertionResult()> prepare;
        // The control Tab stops on, and whether it is a text that the outline must leave clear.
        const char* control;
        bool text;
    } places[] = {
        {"the first contact reason", toContact, "contactReason_0", false},
        {"the second contact reason", [] { return ::testing::AssertionSuccess(); }, "contactReason_1", false},
        {"a link's value", toLinkResult, "resultBoxValue0", true},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.place);
        ASSERT_TRUE(place.prepare());
        ASSERT_TRUE(tabTo(QString::fromLatin1(place.control)));
        QQuickItem* control = item(QString::fromLatin1(place.control));
        QQuickItem* frame = shownOutline(control);
        ASSERT_TRUE(frame);
        const QRectF outline = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        for (QQuickItem* up = frame->parentItem(); up; up = up->parentItem()) {
            const QRectF shown = up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).adjusted(-0.5, -0.5, 0.5, 0.5);
            EXPECT_TRUE(!up->clip() || shown.contains(outline)) << "cut by " << up->metaObject()->className() << " "
                                                                 << up->objectName().toStdString();
        }
        if (!place.text)
            continue;
        const qreal line = frame->property("border").value<QObject*>()->property("width").toReal();
        const QRectF inner = outline.adjusted(line, line, -line, -line);
        const qreal corner = std::max<qreal>(0, frame->property("radius").toReal() - line);
        const QRectF text = control->mapRectToScene(
            QRectF(0, 0, control->property("contentWidth").toReal(), control->property("contentHeight").toReal()));
        for (const QPointF& point : {text.topLeft(), text.topRight(), text.bottomLeft(), text.bottomRight()}) {
            const QPointF centre(std::clamp(point.x(), inner.left() + corner, inner.right() - corner),
                                 std::clamp(point.y(), inner.top() + corner, inner.bottom() - corner));
            EXPECT_TRUE(inner.contains(point) && QLineF(centre, point).length() <= corner)
                << "the outline crosses the text at " << point.x() << ", " << point.y();
        }
    }
}

// With the keys on a tab, a click on another tab takes them there, outlined; none stays on the
// tab they left.
TEST_P(PageKeysFlowTest, AClickOnATabTakesTheKeysFromTheTabThatHadThem) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(tabTo(QStringLiteral("tabItem1")));
    ASSERT_TRUE(tap(QStringLiteral("tabItem3")));
    ASSERT_TRUE(at(QStringLiteral("/code-creation-menu")));
    EXPECT_TRUE(keysOn(QStringLiteral("tabItem3")));
    EXPECT_FALSE(shownOutline(item(QStringLiteral("tabItem1"))));
    press(Qt::Key_Tab);
    EXPECT_TRUE(keysOn(QStringLiteral("tabItem4")));
}

TIVORA_FLOWS_IN_BOTH_THEMES(PageKeysFlowTest);

// History, a code's result and its picture, and the lottery camera: Tab reaches a control, outlined
// and in sight, and Enter or Space then does what a click does.
class RecordPageKeysFlowTest : public PageKeysFlowTest {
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



    // Presses Tab at least once until the named control nearest the keys is this one (not a control
    // inside it, as a list's row), going at most once round the window.
    ::testing::AssertionResult tabOnto(const QString& name) const {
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

TEST_P(RecordPageKeysFlowTest, TabReachesEachPagesControlsOutlinedInSightAndTheKeysTakeThem) {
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
        ASSERT_TRUE(tabOnto(control));
        harness->grabTo(QStringLiteral("%1/%2_%3.png")
                            .arg(test::screenshotFolder(QStringLiteral("page_keys")), control,
                                 GetParam() == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light")));
        press(stop.key);
        EXPECT_TRUE(stop.took());
    }
}

TIVORA_FLOWS_IN_BOTH_THEMES(RecordPageKeysFlowTest);

}  // namespace
