#include "application/creation/colours/qr_colour_preferences.h"
#include "application/history/history_screen_bloc.h"
#include "support/captured_log.h"
#include "support/themed_screenshots.h"
#include "ui/flows/flow_fixture.h"
#include "ui/lottery/lottery_camera_screen_view_model.h"
#include "ui/rating/rating_modal_screen.h"
#include "ui/rating/rating_modals.h"
#include "ui/widgets/screen_dialogs.h"

#include <QPointer>

#include <functional>

namespace {

// The sheets and dialogs as a person with a keyboard uses them, over the real shell.
class SheetKeysFlowTest : public test::FlowTest {
protected:
    struct Sheet {
        const char* popup;
        // Brings the app to where the pop-up opens, then opens it.
        std::function<::testing::AssertionResult()> prepare;
        std::function<void()> open;
        // Its controls in the order Tab reaches them.
        QStringList controls;
        // Opened again: keys that take one of its choices, and what that did.
        std::function<::testing::AssertionResult()> take;
        // A sheet that opens with the keys on its first control, as every dialog does.
        bool opensOnItsFirstControl = false;
    };

    void pressEach(std::initializer_list<Qt::Key> keys) const {
        for (Qt::Key key : keys)
            press(key);
    }
    QObject* popup(const char* name) const {
        return harness->root()->findChild<QObject*>(QString::fromLatin1(name));
    }
    // The app's dialogs give the keys to their first control as they open.
    static bool isADialog(const QObject* popup) {
        for (const QMetaObject* type = popup ? popup->metaObject() : nullptr; type; type = type->superClass()) {
            if (QByteArray(type->className()).startsWith("CommonAlertDialog"))
                return true;
        }
        return false;
    }
    bool opened(const char* name) const {
        return test::waitUntil([&] {
            QObject* found = popup(name);
            return found && found->property("opened").toBool();
        });
    }
    bool closed(const char* name) const {
        return test::waitUntil([&] {
            QObject* found = popup(name);
            return !found || !found->property("visible").toBool();
        });
    }
    ::testing::AssertionResult keysOn(const QString& name) const {
        QQuickItem* control = item(name);
        if (!control)
            return ::testing::AssertionFailure() << name.toStdString() << " is not there";
        return test::keysShownOn(window(), control);
    }

    ::testing::AssertionResult openSettings() { return tap(QStringLiteral("tabItem4")); }
    ::testing::AssertionResult openVCardForm() {
        if (auto menu = tap(QStringLiteral("tabItem3")); !menu)
            return menu;
        if (auto form = tap(QStringLiteral("createCode_vcard")); !form)
            return form;
        return drawn(QStringLiteral("vcard_phoneNumber"));
    }
    void clickInto(const char* field) const {
        scrollTo(QString::fromLatin1(field));
        auto* input = item(QString::fromLatin1(field))->property("input").value<QQuickItem*>();
        harness->click(input);
        EXPECT_TRUE(test::waitUntil([&] { return input->hasActiveFocus(); })) << field;
    }
    ::testing::AssertionResult openLotteryForm() {
        AppRouter::instance().go(QStringLiteral("/lottery-camera"));
        auto* camera = shown<LotteryCameraScreenViewModel>(QStringLiteral("lotteryCameraViewModel"));
        if (!camera)
            return ::testing::AssertionFailure() << "no lottery camera";
        camera->enterManually();
        return drawn(QStringLiteral("lotteryGameField"));
    }
    ::testing::AssertionResult openHistoryWithARecord() {
        AppRouter::instance().go(QStringLiteral("/camera"));
        if (auto scanned = scanAQrCode(); !scanned)
            return scanned;
        if (auto result = tap(QStringLiteral("resultCloseButton")); !result)
            return result;
        if (auto history = tap(QStringLiteral("tabItem1")); !history)
            return history;
        return drawn(QStringLiteral("historyRow0"));
    }
    void presentRating() { RatingModals::instance().present(new RatingModalScreen([]() -> QCoro::Task<> { co_return; }, harness->root())); }
};

// Each sheet or dialog takes the keys as it opens: Tab and Shift+Tab go round every control, the
// one with the keys outlined; Escape closes it and the keys go back where they were, or, where no
// control had them, to a control of the page beneath. Enter, Space and the arrows then take one of
// its choices.
TEST_P(SheetKeysFlowTest, EverySheetAndDialogGoesRoundItsControlsAndTakesItsChoicesFromTheKeys) {
    ASSERT_TRUE(start());
    const auto nothing = [] { return ::testing::AssertionSuccess(); };
    const Sheet sheets[] = {
        {"colorSelectionSheet",
         [&] {
             // Stored colours: the second foreground and the third background.
             const auto storage = locator.get<LocalStorageService>();
             test::waitFor(storage->write(QrColourPreferences::foregroundKey, Value(QStringLiteral("ffd42c8a"))));
             test::waitFor(storage->write(QrColourPreferences::backgroundKey, Value(QStringLiteral("ffa7ecc0"))));
             return openSettings();
         },
         [&] { EXPECT_TRUE(tap(QStringLiteral("settingsColors"))); },
         {"colorSheetCancel", "foregroundColors", "backgroundColors", "colorSheetSave"},
         [&] {
             // Each palette's stop starts at its selected colour; the arrows walk it.
             pressEach({Qt::Key_Tab, Qt::Key_Tab});
             if (auto on = keysOn(QStringLiteral("foregroundColors_1")); !on)
                 return on;
             pressEach({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
             if (item(QStringLiteral("foregroundColors"))->property("selectedIndex").toInt() != 3)
                 return ::testing::AssertionFailure() << "the fourth foreground colour is not selected";
             press(Qt::Key_Down);
             if (auto on = keysOn(QStringLiteral("backgroundColors_2")); !on)
                 return on;
             pressEach({Qt::Key_Left, Qt::Key_Space});
             return item(QStringLiteral("backgroundColors"))->property("selectedIndex").toInt() == 1
                        ? keysOn(QStringLiteral("backgroundColors_1"))
                        : ::testing::AssertionFailure() << "the second background colour is not selected";
         }},
        {"ratingModal", nothing, [&] { presentRating(); }, {"ratingPictures", "ratingCancel"},
         [&] {
             pressEach({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
             if (auto picked = keysOn(QStringLiteral("ratingPicture_3")); !picked)
                 return picked;
             // The fourth picture asks no opinion: Submit is on and a stop of Tab.
             pressEach({Qt::Key_Tab, Qt::Key_Tab});
             if (auto on = keysOn(QStringLiteral("ratingSubmit")); !on)
                 return on;
             press(Qt::Key_Escape);
             return ::testing::AssertionSuccess();
         }},
        {"settingsDialog", nothing, [] { ScreenDialogs::instance().show(QStringLiteral("contactsSettings")); },
         {"nativeModalAction0", "nativeModalAction1"},
         [&] {
             press(Qt::Key_Return);
             return closed("settingsDialog") ? ::testing::AssertionSuccess()
                                             : ::testing::AssertionFailure() << "Enter on Cancel left it open";
         }},
        {"countryPickerSheet",
         [&] {
             if (auto form = openVCardForm(); !form)
                 return form;
             clickInto("vcard_phoneNumber");
             return ::testing::AssertionSuccess();
         },
         // The search has the keys as it opens.
         [&] { press(Qt::Key_Down, Qt::AltModifier); }, {"countryList", "countrySearchField"},
         [&] {
             const QString before = item(QStringLiteral("phoneCallingCode"))->property("text").toString();
             // Down from the search goes to the list, whose rows it then walks.
             pressEach({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
             if (!closed("countryPickerSheet"))
                 return ::testing::AssertionFailure() << "Enter on a country left the sheet open";
             if (item(QStringLiteral("phoneCallingCode"))->property("text").toString() == before)
                 return ::testing::AssertionFailure() << "the country stayed " << before.toStdString();
             return ::testing::AssertionSuccess();
         }},
        {"leaveCreationDialog",
         [&] {
             clickInto("vcard_name");
             harness->typeText(QStringLiteral("Ana"));
             return ::testing::AssertionSuccess();
         },
         [&] { pressEscape(); }, {"leaveCreationCancel", "leaveCreationLeave"}, nullptr},
        {"lotteryGameSheet",
         [&] {
             if (auto form = openLotteryForm(); !form)
                 return form;
             // Past "Close" and the prizes action.
             pressEach({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
             return keysOn(QStringLiteral("lotteryGameField"));
         },
         [&] { press(Qt::Key_Return); }, {"lotteryGame_0", "lotteryGame_1"},
         [&] {
             pressEach({Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
             if (!closed("lotteryGameSheet"))
                 return ::testing::AssertionFailure() << "Space on a game left the sheet open";
             if (item(QStringLiteral("lotteryGameFieldValue"))->property("text").toString() != QLatin1String("Powerball"))
                 return ::testing::AssertionFailure() << "the game is not Powerball";
             return keysOn(QStringLiteral("lotteryGameField"));
         }},
        {"lotteryHelpOverlay",
         [&] {
             AppRouter::instance().go(QStringLiteral("/lottery-camera"));
             return drawn(QStringLiteral("lotteryHelpButton"));
         },
         [&] { (void)tap(QStringLiteral("lotteryHelpButton")); }, {"lotteryHelpContinue"},
         [&] {
             if (auto shown = drawn(QStringLiteral("lotteryHelpContinue")); !shown)
                 return shown;
             if (auto on = keysOn(QStringLiteral("lotteryHelpContinue")); !on)
                 return on;
             press(Qt::Key_Return);
             return closed("lotteryHelpOverlay") ? ::testing::AssertionSuccess()
                                                 : ::testing::AssertionFailure() << "Enter on Continue left it open";
         },
         true},
        {"historySortSheet",
         [&] {
             // Newest first, whatever an earlier run chose.
             test::waitFor(locator.get<LocalStorageService>()->write(
                 HistoryScreenBloc::sortKey, Value(CodeObjectSortTypes::storedText(CodeObjectSortType::createdDesc))));
             return openHistoryWithARecord();
         },
         [&] { (void)tap(QStringLiteral("historySortButton")); },
         {"historySort0", "historySort1", "historySort2", "historySort3"},
         [&] {
             pressEach({Qt::Key_Down, Qt::Key_Return});
             if (!closed("historySortSheet"))
                 return ::testing::AssertionFailure() << "Enter on an order left the sheet open";
             // The list is sorted off the window's thread: the order is the sheet's once it is done.
             const auto oldestFirst = [&] { return popup("historySortSheet")->property("selectedSort").toInt() == 1; };
             if (!test::waitUntil(oldestFirst))
                 return ::testing::AssertionFailure() << "the oldest first is not the order";
             // Opened again, it has the keys on the order now chosen; Enter keeps it.
             (void)tap(QStringLiteral("historySortButton"));
             if (!opened("historySortSheet"))
                 return ::testing::AssertionFailure() << "the sheet did not open again";
             if (auto on = keysOn(QStringLiteral("historySort1")); !on)
                 return on;
             press(Qt::Key_Return);
             if (!closed("historySortSheet"))
                 return ::testing::AssertionFailure() << "Enter on the current order left the sheet open";
             return test::waitUntil(oldestFirst) ? ::testing::AssertionSuccess()
                                                 : ::testing::AssertionFailure() << "the oldest first did not stay the order";
         },
         true},
        {"codeOptionsDeleteDialog", nothing,
         [&] {
             (void)tap(QStringLiteral("codeBoxDetails"));
             opened("codeOptionsSheet");
             // It opens with the keys on its first row.
             pressEach({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
         },
         {"codeOptionsDeleteCancel", "codeOptionsDeleteYes"}, nullptr},
    };

    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.popup);
        ASSERT_TRUE(sheet.prepare());
        QPointer<QQuickItem> before = window()->activeFocusItem();
        const bool onAControl = focusedName() != QLatin1String("nothing");
        sheet.open();
        ASSERT_TRUE(opened(sheet.popup));
        ASSERT_TRUE(drawn(sheet.controls.first()));
        // A dialog opens with the keys on its first control; a sheet on its first or current choice, or none.
        QStringList round = sheet.controls + QStringList{sheet.controls.first()};
        if (isADialog(popup(sheet.popup)) || sheet.opensOnItsFirstControl) {
            EXPECT_TRUE(keysOn(round.takeFirst())) << "as it opened";
        }
        for (const QString& control : round) {
            press(Qt::Key_Tab);
            EXPECT_TRUE(keysOn(control)) << "after Tab";
        }
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(keysOn(sheet.controls.last())) << "after Shift+Tab";
        harness->grabTo(QStringLiteral("%1/%2_%3.png")
                            .arg(test::screenshotFolder(QStringLiteral("sheet_keys")), QString::fromLatin1(sheet.popup),
                                 GetParam() == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light")));
        pressEscape();
        ASSERT_TRUE(closed(sheet.popup));
        if (onAControl) {
            EXPECT_TRUE(test::waitUntil([&] { return window()->activeFocusItem() == before; }))
                << "the keys did not go back to " << (before ? before->objectName().toStdString() : "nothing");
        } else {
            EXPECT_TRUE(keysOnThePage());
        }
        if (!sheet.take)
            continue;
        sheet.open();
        ASSERT_TRUE(opened(sheet.popup));
        EXPECT_TRUE(sheet.take());
        if (!closed(sheet.popup))
            pressEscape();
    }
}

// The country sheet's search has the keys as the sheet opens, so that typing at once searches;
// Down from it outlines the first match, wherever the keys left the list before, and Enter picks it.
TEST_P(SheetKeysFlowTest, TheCountrySearchTakesWhatIsTypedAtOnceAndDownOutlinesTheFirstMatch) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(openVCardForm());
    clickInto("vcard_phoneNumber");
    const struct {
        // Keys pressed in the list before the search, from the top.
        int downsBefore;
        const char* search;
        const char* country;
        const char* callingCode;
    } cases[] = {
        {0, "germ", "DE", "+49"},
        {8, "japan", "JP", "+81"},
        {30, "+33", "FR", "+33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        press(Qt::Key_Down, Qt::AltModifier);
        if (c.downsBefore > 0) {
            ASSERT_TRUE(opened("countryPickerSheet"));
            press(Qt::Key_Tab);
            for (int down = 0; down < c.downsBefore; ++down)
                press(Qt::Key_Down);
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        harness->typeText(QString::fromLatin1(c.search));
        ASSERT_TRUE(opened("countryPickerSheet"));
        EXPECT_EQ(item(QStringLiteral("countrySearchField"))->property("text").toString(), QString::fromLatin1(c.search));
        EXPECT_TRUE(keysOn(QStringLiteral("countrySearchField")));
        press(Qt::Key_Down);
        QQuickItem* list = item(QStringLiteral("countryList"));
        EXPECT_TRUE(keysOn(QStringLiteral("countryList")));
        EXPECT_EQ(list->property("currentIndex").toInt(), 0);
        auto* current = list->property("currentItem").value<QQuickItem*>();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->objectName(), QStringLiteral("country_") + QString::fromLatin1(c.country));
        press(Qt::Key_Return);
        ASSERT_TRUE(closed("countryPickerSheet"));
        EXPECT_EQ(item(QStringLiteral("phoneCallingCode"))->property("text").toString(), QString::fromLatin1(c.callingCode));
    }
}

// A search that matches no country leaves an empty list, which takes no keys: Down, Tab, Enter
// and Space leave them in the search, where typing and Backspace go on.
TEST_P(SheetKeysFlowTest, AnEmptyCountryListTakesNoKeysAndTypingStaysInTheSearch) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(openVCardForm());
    clickInto("vcard_phoneNumber");
    press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(opened("countryPickerSheet"));
    const test::CapturedLog log;
    harness->typeText(QStringLiteral("qqq"));
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("countryList"))->property("count").toInt() == 0; }));
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace}) {
        press(key);
        EXPECT_TRUE(keysOn(QStringLiteral("countrySearchField"))) << "after key " << key;
    }
    harness->typeText(QStringLiteral("x"));
    EXPECT_EQ(item(QStringLiteral("countrySearchField"))->property("text").toString(), QStringLiteral("qqqx"));
    EXPECT_TRUE(popup("countryPickerSheet")->property("opened").toBool());
    EXPECT_FALSE(log.contains(QStringLiteral("TypeError")));
    pressEscape();
    ASSERT_TRUE(closed("countryPickerSheet"));
}

// The scanner's manual entry opens with the keys in its field, however it was opened: digits typed
// at once land there and Enter searches them. Left by Escape, or by the result its search opened,
// it gives the keys back to "Manual" when that had them, else to the scanner's first control,
// outlined in sight.
TEST_P(SheetKeysFlowTest, TheManualEntryTakesTheDigitsTypedAsItOpens) {
    ASSERT_TRUE(start());
    const auto byClick = [&] { EXPECT_TRUE(tap(QStringLiteral("ScanScreenTabButtonManual"))); };
    const auto byKeys = [&] {
        for (int tab = 0; tab < 60 && focusedName() != QLatin1String("ScanScreenTabButtonManual"); ++tab)
            press(Qt::Key_Tab);
        press(Qt::Key_Return);
    };
    const auto byEscape = [&] { pressEscape(); };
    const auto bySearching = [&] {
        const QPointer<QQuickItem> field = item(QStringLiteral("barcodeInputField"));
        press(Qt::Key_Return);
        ASSERT_TRUE(at(QStringLiteral("/code-result")));
        ASSERT_TRUE(drawn(QStringLiteral("resultCloseButton")));
        // The sheet goes from beneath the result, and what that started runs.
        ASSERT_TRUE(test::waitUntil([&] { return field.isNull(); }));
        test::settle();
        pressEscape();
    };
    const struct {
        const char* how;
        std::function<void()> open;
        std::function<void()> leave;
        const char* keysBackOn;
    } cases[] = {
        {"opened by a click, left by Escape", byClick, byEscape, "photoImportButton"},
        {"opened by Enter on Manual, left by Escape", byKeys, byEscape, "ScanScreenTabButtonManual"},
        {"opened by Enter on Manual, searched by Enter", byKeys, bySearching, "ScanScreenTabButtonManual"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.open();
        ASSERT_TRUE(at(QStringLiteral("/camera/barcode-input")));
        harness->typeText(QStringLiteral("4006381333931"));
        // Outlined in sight once the sheet has slid in.
        EXPECT_TRUE(FlowTest::keysOn(QStringLiteral("barcodeInputField")));
        EXPECT_EQ(item(QStringLiteral("barcodeInputField"))->property("text").toString(), QStringLiteral("4006381333931"));
        c.leave();
        ASSERT_TRUE(at(QStringLiteral("/camera")));
        EXPECT_TRUE(FlowTest::keysOn(QString::fromLatin1(c.keysBackOn)));
    }
}

// Dragged by its handle, the colour sheet follows the pointer whole, its size kept, and a drag far
// enough closes it.
TEST_P(SheetKeysFlowTest, TheColourSheetFollowsADragDownWholeAndCloses) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(openSettings());
    ASSERT_TRUE(tap(QStringLiteral("settingsColors")));
    ASSERT_TRUE(opened("colorSelectionSheet"));
    ASSERT_TRUE(drawn(QStringLiteral("colorSheetSave")));
    const test::CapturedLog log;
    QQuickItem* handle = item(QStringLiteral("colorSheetHandle"));
    QQuickItem* save = item(QStringLiteral("colorSheetSave"));
    const auto middle = [](QQuickItem* part) { return part->mapToScene(QPointF(part->width() / 2, part->height() / 2)); };
    const qreal apart = middle(save).y() - middle(handle).y();
    QPoint at = middle(handle).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
    for (int step = 0; step < 8; ++step) {
        at.ry() += 20;
        QTest::mouseMove(window(), at, 10);
        EXPECT_NEAR(middle(handle).y(), at.y(), 1);
        EXPECT_NEAR(middle(save).y() - middle(handle).y(), apart, 1);
    }
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(closed("colorSelectionSheet"));
    EXPECT_FALSE(log.contains(QStringLiteral("Binding loop")));
}

TIVORA_FLOWS_IN_BOTH_THEMES(SheetKeysFlowTest);

}  // namespace
