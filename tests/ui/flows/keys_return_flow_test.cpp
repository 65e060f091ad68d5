/*
 * Extends the flow fixture with keyboard helpers for checking where the keys are. Tab presses move
 * the keys round the window, and outline items named "…Focus" are counted. A history row can be
 * slid open with the mouse, pop-ups are watched through their opened and visible properties, and
 * history records are stored before the shell starts. Each test stores rows, calls start(), then
 * runs a table of cases in order on the same window, so each case begins where the one before it
 * left off. Case lambdas return an AssertionResult, so a failure reports the step where it
 * stopped; key checks retry through waitUntil until the outline shows or time runs out.
 */
#include "application/history/history_fixture.h"
#include "support/themed_screenshots.h"
#include "support/wheel_scrolling.h"
#include "ui/flows/flow_fixture.h"
#include "ui/lottery/lottery_form_screen_params.h"

#include <functional>

namespace {

// The keys as a person with a keyboard sees them: on the control that is outlined, in sight, and
// never lost when what held them goes away.
class KeysReturnFlowTest : public test::FlowTest {
protected:
    // Shift+Tab, sent as Key_Backtab with Shift held, the same pair pressOnto sends; press settles
    // events and polish, so the next query sees the new focus.
    void backtab() const { press(Qt::Key_Backtab, Qt::ShiftModifier); }

    // Presses the key, at least once, until the named control nearest the keys has this name (a
    // list's rows share theirs), going at most once round the window.
    ::testing::AssertionResult pressOnto(const QString& name, Qt::Key key = Qt::Key_Tab) const {
        // Each stop's name is kept, so a failure lists the whole route the keys took.
        QStringList passed;
        // Sixty presses stand for one round of the window; a name not met within them fails
        // instead of looping for ever.
        for (int presses = 0; presses < 60; ++presses) {
            // Shift is added only for Backtab, so a caller passes the key alone.
            press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            // focusedName gives "nothing" when no item holds the keys, and that word shows in the
            // route.
            passed << focusedName();
            // Outlined in sight once the page has scrolled to it.
            if (QQuickItem* control = focusedControl(); control && control->objectName() == name) {
                ::testing::AssertionResult shown = ::testing::AssertionFailure();
                // The name can match before the page has scrolled or the outline has faded in, so
                // keysShownOn is retried and its last result, message included, is kept.
                test::waitUntil([&] {
                    shown = test::keysShownOn(window(), control);
                    return static_cast<bool>(shown);
                });
                // Returns at the first match even when it is not outlined; no further key is
                // pressed.
                return shown;
            }
        }
        // For example "never reached historyFilter0, went through tabItem0, tabItem1, nothing".
        return ::testing::AssertionFailure() << "never reached " << name.toStdString() << ", went through "
                                             << passed.join(QStringLiteral(", ")).toStdString();
    }
    // Outlines shown away from the keys: each outline stands in or round the control that holds
    // them, or round the row or list that holds that control.
    int strayOutlines() const {
        // May be null; then every visible outline counts as stray.
        QQuickItem* focused = window()->activeFocusItem();
        int stray = 0;
        // The walk covers hidden branches too, so visibility is checked for each part.
        forEachShown(window()->contentItem(), [&](QQuickItem* part) {
            // Only visible parts whose name ends in "Focus" are outlines; anything else is
            // skipped.
            if (!part->objectName().endsWith(QLatin1String("Focus")) || !part->isVisible())
                return;
            // An outline is accepted when its parent is the focused item or holds it, as a row or
            // list does, or when the outline lies inside the focused item, as a list's current-row
            // outline does.
            QQuickItem* holder = part->parentItem();
            if (!focused || !(holder == focused || holder->isAncestorOf(focused) || focused->isAncestorOf(part)))
                ++stray;
        });
        // Zero when every visible outline belongs to the keys, including when none shows.
        return stray;
    }
    // The outlines drawn in the window: one while the keys are on a control that shows its own.
    int outlinesShown() const {
        // Counts every visible outline in the window wherever the keys are; callers expect exactly
        // one.
        int shown = 0;
        forEachShown(window()->contentItem(), [&](QQuickItem* part) {
            if (part->objectName().endsWith(QLatin1String("Focus")) && part->isVisible())
                ++shown;
        });
        return shown;
    }
    // Slides the history row open with the mouse, until its card has slid off its actions.
    ::testing::AssertionResult slideOpen(int index) const {
        // Rows are named "historyRow" followed by their index.
        QQuickItem* row = item(QStringLiteral("historyRow%1").arg(index));
        if (!row)
            return ::testing::AssertionFailure() << "no row " << index;
        // The drag starts 10 px in from the row's right edge, at half its height.
        const QPoint start = row->mapToScene(QPointF(row->width() - 10, row->height() / 2)).toPoint();
        // Press, then ten moves, then release, so the row gets a sequence of moves rather than a
        // single jump.
        QTest::mousePress(window(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window(), start - QPoint(static_cast<int>(row->width() * 0.5 * step / 10), 0));
        // Released at the full half-width, where the last move ended.
        QTest::mouseRelease(window(), Qt::LeftButton, {}, start - QPoint(static_cast<int>(row->width() * 0.5), 0));
        // Card and More are looked up among the row's descendants by name.
        auto* card = row->findChild<QQuickItem*>(QStringLiteral("codeBoxCard"));
        auto* more = row->findChild<QQuickItem*>(QStringLiteral("historyActionMore"));
        // Fails at once when either part is missing; otherwise waits for the slide to finish.
        const bool open = card && more && test::waitUntil([&] {
            // Open means the row reports isOpen and the card's right edge is at or left of More's
            // left edge, with half a pixel allowed for fractional positions.
            return row->property("isOpen").toBool() &&
                   card->mapToScene(QPointF(card->width(), 0)).x() <= more->mapToScene(QPointF(0, 0)).x() + 0.5;
        });
        // The row index goes into the failure message.
        return open ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "row " << index << " did not slide open";
    }
    // The history row whose part holds the keys, or -1.
    int rowWithTheKeys() const {
        // Walks up from the item with the keys to the first ancestor named as a history row.
        for (QQuickItem* up = window()->activeFocusItem(); up; up = up->parentItem()) {
            // "historyRow" has ten characters, so mid(10) of "historyRow3" gives 3.
            if (up->objectName().startsWith(QLatin1String("historyRow")))
                return up->objectName().mid(10).toInt();
        }
        // -1 when no item holds the keys or the focused item is not inside a row.
        return -1;
    }
    // The pop-up is found anywhere under the root by object name and may appear only later, so
    // both the lookup and the opened check are retried.
    bool popupOpen(const char* name) const {
        // True once it exists and reports opened; false if that never happens in time.
        return test::waitUntil([&] {
            QObject* found = harness->root()->findChild<QObject*>(QString::fromLatin1(name));
            return found && found->property("opened").toBool();
        });
    }
    // Counts as closed when no object of that name is left or it is no longer visible, so a pop-up
    // destroyed on close also passes.
    bool popupClosed(const char* name) const {
        return test::waitUntil([&] {
            QObject* found = harness->root()->findChild<QObject*>(QString::fromLatin1(name));
            return !found || !found->property("visible").toBool();
        });
    }
    // Stores count text records, row-0 to row-(count-1), each one day older than the one before
    // it.
    void storeRows(int count) const {
        // Each save is awaited before the next, so the records are all stored before start() is
        // called.
        auto scans = locator.get<ScanRecordRepository>();
        for (int row = 0; row < count; ++row)
            test::waitFor(scans->save(test::text(QStringLiteral("row-%1").arg(row), QStringLiteral("row %1").arg(row),
                                                 DateTime::local(2026, 3, 20 - row, 9))));
    }
    ::testing::AssertionResult history() const {
        // A failed tap is returned as it is, keeping its message.
        if (auto tab = tap(QStringLiteral("tabItem1")); !tab)
            return tab;
        return drawn(QStringLiteral("historyRow2"));
    }
};

// Tab from the list stops on its current row's chevron, whichever row the arrows or a visit to a
// result left current, and Shift+Tab from the tab bar stops there too; one outline shows.
TEST_P(KeysReturnFlowTest, TheHistorysChevronStopIsTheCurrentRowsEitherWay) {
    // Four rows let the arrows move to rows 2 and 3.
    storeRows(4);
    ASSERT_TRUE(start());
    ASSERT_TRUE(history());
    // Checks, in order: the keys are on a chevron, outlined in sight, in the given row, and
    // exactly one outline shows.
    const auto chevronOfRow = [&](int row) -> ::testing::AssertionResult {
        // Every row's chevron has the same name, so the row is checked separately with
        // rowWithTheKeys.
        if (focusedName() != QLatin1String("codeBoxDetails"))
            return ::testing::AssertionFailure() << "the keys are on " << focusedName().toStdString();
        if (auto outlined = test::keysShownOn(window(), focusedControl()); !outlined)
            return outlined;
        if (rowWithTheKeys() != row)
            return ::testing::AssertionFailure() << "the keys are on row " << rowWithTheKeys() << "'s chevron, not on row " << row << "'s";
        if (outlinesShown() != 1)
            return ::testing::AssertionFailure() << outlinesShown() << " outlines show";
        return ::testing::AssertionSuccess();
    };

    // No row has been made current yet, so Tab reaches row 0's chevron.
    ASSERT_TRUE(pressOnto(QStringLiteral("codeBoxDetails")));
    ASSERT_TRUE(chevronOfRow(0));
    // Two Downs from row 0 make row 2 current while the keys stay on the list itself.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_TRUE(keysOn(QStringLiteral("historyList")));
    EXPECT_EQ(item(QStringLiteral("historyList"))->property("currentIndex").toInt(), 2);
    // Tab from the list goes to the current row's chevron, not to row 0's.
    press(Qt::Key_Tab);
    EXPECT_TRUE(chevronOfRow(2));
    // Return on the chevron opens the options sheet; Escape closes it, and the keys must come back
    // to the same chevron.
    press(Qt::Key_Return);
    ASSERT_TRUE(popupOpen("codeOptionsSheet"));
    pressEscape();
    ASSERT_TRUE(popupClosed("codeOptionsSheet"));
    EXPECT_TRUE(chevronOfRow(2));

    // Row 3 opened by Enter, then back by Escape.
    backtab();
    ASSERT_TRUE(keysOn(QStringLiteral("historyList")));
    // Down makes row 3 current, and Return opens its result page.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    ASSERT_TRUE(drawn(QStringLiteral("resultCloseButton")));
    // Escape leaves the result; the history returns with the keys on the list and row 3 still
    // current.
    pressEscape();
    ASSERT_TRUE(at(QStringLiteral("/history")));
    ASSERT_TRUE(keysOn(QStringLiteral("historyList")));
    press(Qt::Key_Tab);
    EXPECT_TRUE(chevronOfRow(3));

    // Shift+Tab from the filters goes round by the app bar and the tab bar to the chevron, then the list.
    ASSERT_TRUE(pressOnto(QStringLiteral("historyFilter0")));
    // Backtab passes through the app bar and the tab bar before reaching the chevron.
    ASSERT_TRUE(pressOnto(QStringLiteral("codeBoxDetails"), Qt::Key_Backtab));
    EXPECT_TRUE(chevronOfRow(3));
    // One more Shift+Tab goes from the chevron to the list, with no outline left elsewhere.
    backtab();
    EXPECT_TRUE(keysOn(QStringLiteral("historyList")));
    EXPECT_EQ(strayOutlines(), 0);
}

// Leaving the search or the selection gives History back a bar (the filter bar, the tab bar) and the
// list less room: the row the keys are on stays whole in sight and outlined, wherever it stood.
TEST_P(KeysReturnFlowTest, LeavingTheSearchOrTheSelectionKeepsTheKeysRowInSight) {
    // Forty records: even ones read "match", odd ones "other", each a minute older than the one
    // before it, so a search for "match" keeps twenty.
    auto scans = locator.get<ScanRecordRepository>();
    for (int row = 0; row < 40; ++row)
        test::waitFor(scans->save(test::text(
            QStringLiteral("row-%1").arg(row), QStringLiteral("%1 %2").arg(row % 2 ? "other" : "match").arg(row),
            DateTime::local(2026, 3, 20, 9).addMilliseconds(-row * 60000LL))));
    ASSERT_TRUE(start());
    ASSERT_TRUE(history());
    QQuickItem* list = item(QStringLiteral("historyList"));
    // Assumes index N shows record row-N, as the full list does once the search is left.
    const auto currentRecord = [&] {
        return QStringLiteral("row-%1").arg(list->property("currentIndex").toInt());
    };
    // The current row must lie wholly inside the list and the list must be outlined; a failure
    // gives the row's span against the list's height.
    const auto keysRowInSight = [&]() -> ::testing::AssertionResult {
        ::testing::AssertionResult shown = ::testing::AssertionFailure();
        test::waitUntil([&] {
            auto* row = list->property("currentItem").value<QQuickItem*>();
            if (!test::whollyInside(row, list)) {
                // With no current row, an empty rect is reported.
                const QRectF at = row ? row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height())) : QRectF();
                shown = ::testing::AssertionFailure() << "the current row spans " << at.top() << " to " << at.bottom()
                                                      << " of a list " << list->height() << " high";
                return false;
            }
            shown = test::keysShownOn(window(), list);
            return static_cast<bool>(shown);
        });
        return shown;
    };
    // Each case has a mode to enter, a number of Down presses and the record expected current
    // after Escape.
    const struct {
        const char* name;
        std::function<void()> enter;
        int downs;
        // Search: index 5 among the even rows is row-10. Selection: the case starts at the index
        // the search case left, 10, and five Downs make it row-15.
        const char* keysRowAfter;
    } cases[] = {
        {"the search, its filter bar coming back",
         [&] {
             ASSERT_TRUE(tap(QStringLiteral("historySearchAction")));
             harness->typeText(QStringLiteral("match"));
             ASSERT_TRUE(test::waitUntil([&] { return list->property("count").toInt() == 20; }));
         },
         5, "row-10"},
        {"the selection, the tab bar coming back", [&] { ASSERT_TRUE(tap(QStringLiteral("historyLeading"))); }, 5,
         "row-15"},
    };
    // The cases run in order on the same page; the second depends on where the first left the
    // current row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        // The keys go to the list before the arrows move its current row.
        ASSERT_TRUE(pressOnto(QStringLiteral("historyList")));
        for (int down = 0; down < c.downs; ++down)
            press(Qt::Key_Down);
        // Escape leaves the mode; the bar that comes back makes the list shorter.
        pressEscape();
        // Both the tab bar and the filter bar must be drawn before the row is checked.
        ASSERT_TRUE(drawn(QStringLiteral("tabItem1")));
        ASSERT_TRUE(drawn(QStringLiteral("historyFilter0")));
        EXPECT_EQ(currentRecord(), QString::fromLatin1(c.keysRowAfter));
        EXPECT_TRUE(keysRowInSight());
    }
}

// While selecting, the bar of Delete and Export stands over the page's bottom: the rows the arrows
// walk to stay above it.
TEST_P(KeysReturnFlowTest, TheKeysRowStaysAboveTheSelectionBar) {
    // Thirty rows let twelve Downs run past the bottom edge of the selection bar.
    storeRows(30);
    ASSERT_TRUE(start());
    ASSERT_TRUE(history());
    // The leading control enters the selection, which brings up the bar.
    ASSERT_TRUE(tap(QStringLiteral("historyLeading")));
    ASSERT_TRUE(drawn(QStringLiteral("historySelectionBar")));
    ASSERT_TRUE(pressOnto(QStringLiteral("historyList")));
    QQuickItem* list = item(QStringLiteral("historyList"));
    QQuickItem* bar = item(QStringLiteral("historySelectionBar"));
    // The current index starts at 0, so after Down number n it must be n+1.
    for (int down = 0; down < 12; ++down) {
        press(Qt::Key_Down);
        SCOPED_TRACE(down);
        ::testing::AssertionResult above = ::testing::AssertionFailure();
        EXPECT_TRUE(test::waitUntil([&] {
            auto* row = list->property("currentItem").value<QQuickItem*>();
            // Waits until the list has moved its current index, since the check means nothing
            // before that.
            if (!row || list->property("currentIndex").toInt() != down + 1)
                return false;
            // The row's scene rect is compared with the bar's top edge in the same coordinates.
            const QRectF at = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            const qreal barTop = bar->mapToScene(QPointF(0, 0)).y();
            // The row's bottom must not pass the bar's top edge, and the row must lie wholly
            // inside the list.
            if (at.bottom() > barTop || !test::whollyInside(row, list)) {
                above = ::testing::AssertionFailure() << "the current row spans " << at.top() << " to " << at.bottom()
                                                      << ", the bar starts at " << barTop;
                return false;
            }
            // Only then is the list's outline checked.
            above = test::keysShownOn(window(), list);
            return static_cast<bool>(above);
        })) << above.message();
    }
}

// A row slid open has its More, Like and Delete right after its chevron, whichever row it is and
// wherever the arrows left the current row: Shift+Tab from the tab bar goes the exact reverse of
// Tab, and only the control with the keys is outlined. The arrows moving to another row slide the
// open one shut.
TEST_P(KeysReturnFlowTest, ASlidRowsActionsFollowItsChevronBothWaysWithOneOutline) {
    // Four rows give room for rows above and below the current one.
    storeRows(4);
    ASSERT_TRUE(start());
    ASSERT_TRUE(history());
    // The expected Tab order once a row is slid open: list, chevron, its three actions, then the
    // first tab.
    const QStringList round{"historyList", "codeBoxDetails", "historyActionMore", "historyActionLike",
                            "historyActionDelete", "tabItem0"};
    const struct {
        const char* what;
        // Down presses before the slide.
        int downs;
        // Index of the row slid open.
        int slid;
    } cases[] = {
        {"the current row", 0, 0},
        {"a row above the current one", 2, 1},
        {"a row below the current one", 0, 2},
    };
    // Every row has a chevron and actions of the same names: the one with the keys is checked.
    const auto stop = [&](const QString& name, int slid) -> ::testing::AssertionResult {
        // The name is compared before waiting, so the keys must already be there when the key
        // press has settled.
        if (focusedName() != name)
            return ::testing::AssertionFailure() << "the keys are on " << focusedName().toStdString() << ", not on " << name.toStdString();
        ::testing::AssertionResult outlined = ::testing::AssertionFailure();
        test::waitUntil([&] {
            outlined = test::keysShownOn(window(), focusedControl());
            return static_cast<bool>(outlined);
        });
        if (!outlined)
            return outlined;
        if (outlinesShown() != 1)
            return ::testing::AssertionFailure() << outlinesShown() << " outlines show with the keys on " << name.toStdString();
        // The list and the tab are not inside a row, so only the stops between them are checked
        // for the row.
        if (name != round.first() && name != round.last() && rowWithTheKeys() != slid)
            return ::testing::AssertionFailure() << "the keys are on row " << rowWithTheKeys() << ", not on row " << slid;
        return ::testing::AssertionSuccess();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys go to the list before the arrows move its current row.
        ASSERT_TRUE(pressOnto(QStringLiteral("historyList")));
        for (int down = 0; down < c.downs; ++down)
            press(Qt::Key_Down);
        // The slide is done by mouse, so the keys stay on the list, which is the first stop.
        ASSERT_TRUE(slideOpen(c.slid));
        ASSERT_TRUE(stop(round.first(), c.slid));
        // Tab forward through the round.
        for (qsizetype next = 1; next < round.size(); ++next) {
            press(Qt::Key_Tab);
            EXPECT_TRUE(stop(round[next], c.slid)) << "after Tab";
        }
        // Shift+Tab from the second-to-last stop back to the first, the exact reverse.
        for (qsizetype next = round.size() - 2; next >= 0; --next) {
            backtab();
            EXPECT_TRUE(stop(round[next], c.slid)) << "after Shift+Tab";
            // At the Like stop a picture is saved for each slid row and theme, in a folder for
            // this suite.
            if (round[next] == QLatin1String("historyActionLike"))
                harness->grabTo(QStringLiteral("%1/slid_row_%2_like_%3.png")
                                    .arg(test::screenshotFolder(QStringLiteral("keys_return")), QString::number(c.slid),
                                         GetParam() == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
        // Down moves the current row; the row that was slid open must close.
        press(Qt::Key_Down);
        EXPECT_TRUE(test::waitUntil([&] { return !item(QStringLiteral("historyRow%1").arg(c.slid))->property("isOpen").toBool(); }));
    }
}

// A pop-up closed by the mouse, or the lottery's first help continued by Enter, with no control
// that had the keys as it opened, leaves them on the page beneath, on its first control, outlined
// in sight; never on a tab remembered from before, where the next Enter would switch tabs.
TEST_P(KeysReturnFlowTest, APopUpClosedByTheMouseLeavesTheKeysOnThePageBeneath) {
    // Three rows, so history() finds its third row.
    storeRows(3);
    ASSERT_TRUE(start());
    // The keys go once round the window past the tabs onto the scanner, then the scanner goes from
    // under them: another tab is clicked, or the lottery opened.
    const auto keysRoundThenLeft = [&](bool forTheLottery) {
        // The scanner tab, then Tab past the last tab back onto the scanner's photo import
        // control.
        if (auto scanner = tap(QStringLiteral("tabItem0")); !scanner)
            return scanner;
        if (auto round = pressOnto(QStringLiteral("tabItem4")); !round)
            return round;
        if (auto back = pressOnto(QStringLiteral("photoImportButton")); !back)
            return back;
        // Then the scanner leaves: a tap on the History tab, or a direct route to the lottery
        // camera.
        if (!forTheLottery)
            return history();
        AppRouter::instance().go(QStringLiteral("/lottery-camera"));
        return ::testing::AssertionSuccess();
    };
    // A left click at a fixed window point near the top, above an open sheet.
    const auto clickAbove = [&] { QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(195, 30)); };
    const struct Case {
        const char* what;
        bool lottery;
        // Returns the first failed step, or success once the pop-up has closed.
        std::function<::testing::AssertionResult()> openAndClose;
        // The control expected to hold the keys after the pop-up closes.
        const char* keysOnto;
    } cases[] = {
        {"the export sheet by a click above it", false,
         [&] {
             if (auto chevron = tap(QStringLiteral("codeBoxDetails")); !chevron)
                 return chevron;
             if (!popupOpen("codeOptionsSheet"))
                 return ::testing::AssertionFailure() << "no export sheet";
             // The sheet opens with the keys on its first option.
             if (auto first = keysOn(QStringLiteral("codeOptionsJpeg")); !first)
                 return first;
             // A click outside the sheet, away from any control that had the keys.
             clickAbove();
             return popupClosed("codeOptionsSheet") ? ::testing::AssertionSuccess()
                                                    : ::testing::AssertionFailure() << "the export sheet stayed";
         },
         "historyLeading"},
        {"the share sheet by its Close row", false,
         [&] {
             if (auto chevron = tap(QStringLiteral("codeBoxDetails")); !chevron)
                 return chevron;
             if (auto jpeg = tap(QStringLiteral("codeOptionsJpeg")); !jpeg)
                 return jpeg;
             if (!popupOpen("shareSheet"))
                 return ::testing::AssertionFailure() << "no share sheet";
             if (auto close = tap(QStringLiteral("shareSheetClose")); !close)
                 return close;
             // Waits until no item of that name is left in the tree at all.
             return test::waitUntil([&] { return item(QStringLiteral("shareSheetClose")) == nullptr; })
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "the share sheet stayed";
         },
         "historyLeading"},
        {"the delete dialog by a click on Cancel", false,
         [&] {
             // Row 1 is slid open by mouse to reach its Delete action.
             if (auto slid = slideOpen(1); !slid)
                 return slid;
             if (auto remove = tap(QStringLiteral("historyActionDelete")); !remove)
                 return remove;
             if (!popupOpen("historyDeleteDialog"))
                 return ::testing::AssertionFailure() << "no delete dialog";
             if (auto cancel = tap(QStringLiteral("historyDeleteCancel")); !cancel)
                 return cancel;
             return popupClosed("historyDeleteDialog") ? ::testing::AssertionSuccess()
                                                       : ::testing::AssertionFailure() << "the dialog stayed";
         },
         "historyLeading"},
        {"the lottery's first help by Enter on Continue", true,
         [&] {
             // The help opens by itself because the flag was cleared before the cases.
             if (!popupOpen("lotteryHelpOverlay"))
                 return ::testing::AssertionFailure() << "no help";
             // It opened with the keys on Continue.
             if (auto proceed = keysOn(QStringLiteral("lotteryHelpContinue")); !proceed)
                 return proceed;
             // Return on Continue closes the help with the keys.
             press(Qt::Key_Return);
             return popupClosed("lotteryHelpOverlay") ? ::testing::AssertionSuccess()
                                                      : ::testing::AssertionFailure() << "the help stayed";
         },
         "lotteryHelpButton"},
    };
    // Clears the flag the fixture set, so the lottery's first help opens on its own.
    test::waitFor(locator.get<LocalStorageService>()->write(QStringLiteral("lottery_help_presentation_overlay_shown"), false));
    for (const Case& closing : cases) {
        SCOPED_TRACE(closing.what);
        // Every case starts by taking the keys round and then removing the scanner from under
        // them.
        ASSERT_TRUE(keysRoundThenLeft(closing.lottery));
        // The lottery's first help opens by itself, with the keys on Continue.
        const QLatin1String keysBefore(closing.lottery ? "lotteryHelpContinue" : "nothing");
        // Before the pop-up, the keys are on nothing, or on Continue in the lottery case.
        ASSERT_TRUE(test::waitUntil([&] { return focusedName() == keysBefore; })) << focusedName().toStdString();
        ASSERT_TRUE(closing.openAndClose());
        // The keys must land on the page's first control, and only one outline may show.
        EXPECT_TRUE(keysOn(QString::fromLatin1(closing.keysOnto)));
        EXPECT_EQ(outlinesShown(), 1);
    }
}

// Every record deleted by the mouse: the keys, which the dialog left on the page's first control, go
// with the records, and come to the first control of the empty history, outlined in sight; not round
// to the Settings tab.
TEST_P(KeysReturnFlowTest, AMouseDeleteOfEveryRecordLeavesTheKeysWhereTheEmptyHistoryBegins) {
    // Three rows, so history() finds its third row.
    storeRows(3);
    ASSERT_TRUE(start());
    ASSERT_TRUE(history());
    // Two taps on the leading control, then Delete and Yes; the empty state that follows shows
    // every record has gone.
    ASSERT_TRUE(tap(QStringLiteral("historyLeading")));
    ASSERT_TRUE(tap(QStringLiteral("historyLeading")));
    ASSERT_TRUE(tap(QStringLiteral("selectionDelete")));
    ASSERT_TRUE(popupOpen("historyDeleteDialog"));
    ASSERT_TRUE(tap(QStringLiteral("historyDeleteYes")));
    ASSERT_TRUE(drawn(QStringLiteral("historyEmptyState")));
    // The keys come to the empty state's scan control rather than going round to a tab.
    EXPECT_TRUE(keysOn(QStringLiteral("historyEmptyScan")));
    EXPECT_TRUE(drawn(QStringLiteral("historyEmptyScan")));
    EXPECT_EQ(outlinesShown(), 1);
}

// The Appearance page's options: Tab reaches them, the arrows move within them and Enter or Space
// takes the one with the keys.
TEST_P(KeysReturnFlowTest, TheAppearanceOptionsAreReachedMovedThroughAndTakenFromTheKeys) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(tap(QStringLiteral("tabItem4")));
    ASSERT_TRUE(tap(QStringLiteral("settingsThemes")));
    ASSERT_TRUE(at(QStringLiteral("/settings/themes")));
    ASSERT_TRUE(drawn(QStringLiteral("themeTile_system")));
    // The page's model exposes the chosen theme as a string property "mode".
    auto* themes = item(QStringLiteral("page:/settings/themes"))->property("model").value<QObject*>();
    ASSERT_TRUE(themes);
    const auto mode = [&](const char* expected) {
        return test::waitUntil([&] { return themes->property("mode").toString() == QLatin1String(expected); });
    };

    // The options are light, dark, system: Down and Right move forward, Up and Left move back.
    ASSERT_TRUE(pressOnto(QStringLiteral("themeKeys_light")));
    press(Qt::Key_Tab);
    EXPECT_TRUE(keysOn(QStringLiteral("themeKeys_dark")));
    press(Qt::Key_Down);
    EXPECT_TRUE(keysOn(QStringLiteral("themeKeys_system")));
    // A second Down on system keeps the keys there; the end does not wrap.
    press(Qt::Key_Down);
    EXPECT_TRUE(keysOn(QStringLiteral("themeKeys_system")));
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_TRUE(keysOn(QStringLiteral("themeKeys_light")));
    press(Qt::Key_Right);
    ASSERT_TRUE(keysOn(QStringLiteral("themeKeys_dark")));
    // The fixture chose the theme of the run, so the first pick moves away from it: from dark, Up
    // to light; from light, Down to system.
    const bool darkFirst = GetParam() == ThemeMode::dark;
    press(darkFirst ? Qt::Key_Up : Qt::Key_Down);
    // Space takes the option the keys are on.
    press(Qt::Key_Space);
    EXPECT_TRUE(mode(darkFirst ? "light" : "system"));
    // The opposite arrow goes back to dark, and Return takes it in both themes.
    press(darkFirst ? Qt::Key_Down : Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_TRUE(mode("dark"));
    EXPECT_TRUE(keysOn(QStringLiteral("themeKeys_dark")));
    // Shift+Tab from the options reaches the page's back control.
    ASSERT_TRUE(pressOnto(QStringLiteral("themesBack"), Qt::Key_Backtab));
}

// When what held the keys goes (a banner, a mode, a page, a pop-up and the page under it), the
// keys go back to the control that held them before, outlined and in sight.
TEST_P(KeysReturnFlowTest, TheKeysGoBackWhenWhatHeldThemGoesAway) {
    // Three rows, so history() finds its third row.
    storeRows(3);
    ASSERT_TRUE(start());
    // Each case closes something and names the control the keys must return to.
    const struct Case {
        const char* what;
        std::function<::testing::AssertionResult()> closeIt;
        const char* keysBackOn;
    } cases[] = {
        {"the Multi banner by its X",
         [&] {
             // The Multi tab brings up its banner; the keys go to the help button first, then to
             // the banner's close button.
             if (auto multi = tap(QStringLiteral("ScanScreenTabButtonMulti")); !multi)
                 return multi;
             if (auto help = pressOnto(QStringLiteral("helpButton")); !help)
                 return help;
             if (auto close = pressOnto(QStringLiteral("batchToastClose")); !close)
                 return close;
             press(Qt::Key_Return);
             return ::testing::AssertionSuccess();
         },
         "helpButton"},
        {"the history's selection by Done",
         [&] {
             // Starts from the scanner page the previous case left.
             if (auto shown = history(); !shown)
                 return shown;
             if (auto select = pressOnto(QStringLiteral("historyLeading")); !select)
                 return select;
             press(Qt::Key_Return);
             // In the selection, Tab reaches Done; Return on it leaves the selection.
             if (auto done = pressOnto(QStringLiteral("historyDone")); !done)
                 return done;
             press(Qt::Key_Return);
             return ::testing::AssertionSuccess();
         },
         "historyLeading"},
        {"the history's search by Escape",
         [&] {
             // Runs on the history page the selection case left.
             if (auto search = pressOnto(QStringLiteral("historySearchAction")); !search)
                 return search;
             press(Qt::Key_Return);
             if (auto field = keysOn(QStringLiteral("historySearchField")); !field)
                 return field;
             // Some text is typed before Escape, so the search has something to cancel.
             harness->typeText(QStringLiteral("row"));
             pressEscape();
             return ::testing::AssertionSuccess();
         },
         "historySearchAction"},
        {"a changed form by \"Yes, leave\"",
         [&] {
             // A changed form asks before leaving, so typing in it brings up the leave dialog.
             if (auto creation = tap(QStringLiteral("tabItem3")); !creation)
                 return creation;
             if (auto tile = pressOnto(QStringLiteral("createCode_barcodeEan13")); !tile)
                 return tile;
             press(Qt::Key_Return);
             if (auto form = at(QStringLiteral("/code-creation-menu/code-creation")); !form)
                 return form;
             if (auto field = tap(QStringLiteral("formFieldInput")); !field)
                 return field;
             harness->typeText(QStringLiteral("123"));
             pressEscape();
             if (!popupOpen("leaveCreationDialog"))
                 return ::testing::AssertionFailure() << "no leave dialog";
             if (auto leave = pressOnto(QStringLiteral("leaveCreationLeave")); !leave)
                 return leave;
             press(Qt::Key_Return);
             return at(QStringLiteral("/code-creation-menu"));
         },
         "createCode_barcodeEan13"},
        {"the licences by their Back",
         [&] {
             if (auto settings = tap(QStringLiteral("tabItem4")); !settings)
                 return settings;
             // The licences page opens from Settings with Return.
             if (auto licences = pressOnto(QStringLiteral("settingsLicenses")); !licences)
                 return licences;
             press(Qt::Key_Return);
             if (auto list = drawn(QStringLiteral("licensesBack")); !list)
                 return list;
             // The keys go onto the list first, then on to Back.
             if (auto list = pressOnto(QStringLiteral("licensesList")); !list)
                 return list;
             if (auto back = pressOnto(QStringLiteral("licensesBack")); !back)
                 return back;
             press(Qt::Key_Return);
             return at(QStringLiteral("/settings"));
         },
         "settingsLicenses"},
        {"the image detail by its Back arrow",
         [&] {
             if (auto camera = tap(QStringLiteral("tabItem0")); !camera)
                 return camera;
             // A scanned code opens its result page, which shows the picture box.
             if (auto result = scanAQrCode(); !result)
                 return result;
             if (auto picture = drawn(QStringLiteral("qrCodeImageBox")); !picture)
                 return picture;
             if (auto picture = pressOnto(QStringLiteral("qrCodeImageBox")); !picture)
                 return picture;
             // Return on the picture box opens the image detail.
             press(Qt::Key_Return);
             if (auto detail = drawn(QStringLiteral("imageDetailBack")); !detail)
                 return detail;
             if (auto back = pressOnto(QStringLiteral("imageDetailBack")); !back)
                 return back;
             press(Qt::Key_Return);
             return at(QStringLiteral("/code-result"));
         },
         "qrCodeImageBox"},
        {"the image detail by Escape after its share sheet",
         [&] {
             // Starts on the result page with the keys back on the picture box from the previous
             // case, so Return opens the detail again.
             press(Qt::Key_Return);
             if (auto detail = drawn(QStringLiteral("exportOption_text")); !detail)
                 return detail;
             if (auto text = pressOnto(QStringLiteral("exportOption_text")); !text)
                 return text;
             // Space takes the text export, which opens the share sheet.
             press(Qt::Key_Space);
             if (!popupOpen("shareSheet"))
                 return ::testing::AssertionFailure() << "no share sheet";
             pressEscape();
             if (!popupClosed("shareSheet"))
                 return ::testing::AssertionFailure() << "the share sheet stayed";
             // A first Escape closes the sheet; this second one leaves the detail.
             pressEscape();
             return at(QStringLiteral("/code-result"));
         },
         "qrCodeImageBox"},
    };
    // The cases run in order, each starting where the last one left off.
    for (const Case& closing : cases) {
        SCOPED_TRACE(closing.what);
        ASSERT_TRUE(closing.closeIt());
        EXPECT_TRUE(keysOn(QString::fromLatin1(closing.keysBackOn)));
        // No outline may show away from the keys.
        EXPECT_EQ(strayOutlines(), 0);
    }
}

// A dialog opens with the keys on a button, the one that loses nothing where there is a choice:
// Enter at once answers it.
TEST_P(KeysReturnFlowTest, EveryDialogOpensWithTheKeysOnAButton) {
    // One row, so a single tap on row 0 selects a record for Delete.
    storeRows(1);
    ASSERT_TRUE(start());
    const struct Case {
        const char* dialog;
        std::function<::testing::AssertionResult()> openIt;
        const char* button;
        std::function<::testing::AssertionResult()> afterEnter;
    } cases[] = {
        {"historyDeleteDialog",
         [&] {
             // Selection, then row 0, then Delete opens the delete dialog.
             if (auto shown = tap(QStringLiteral("tabItem1")); !shown)
                 return shown;
             if (auto select = tap(QStringLiteral("historyLeading")); !select)
                 return select;
             if (auto row = tap(QStringLiteral("historyRow0")); !row)
                 return row;
             return tap(QStringLiteral("selectionDelete"));
         },
         "historyDeleteCancel",
         [&] {
             // Return took Cancel, so the row must still be there; Escape then leaves the
             // selection.
             auto kept = drawn(QStringLiteral("historyRow0"));
             pressEscape();
             return kept;
         }},
        {"leaveCreationDialog",
         [&] {
             if (auto creation = tap(QStringLiteral("tabItem3")); !creation)
                 return creation;
             if (auto tile = tap(QStringLiteral("createCode_barcodeEan13")); !tile)
                 return tile;
             if (auto field = tap(QStringLiteral("formFieldInput")); !field)
                 return field;
             // Typing changes the form, so Escape brings up the leave dialog.
             harness->typeText(QStringLiteral("123"));
             pressEscape();
             return ::testing::AssertionSuccess();
         },
         "leaveCreationCancel", [&] { return at(QStringLiteral("/code-creation-menu/code-creation")); }},
        // Opened again, after Enter took its button.
        {"leaveCreationDialog",
         [&] {
             // Cancel kept the form open, so Escape opens the same dialog again.
             pressEscape();
             return ::testing::AssertionSuccess();
         },
         "leaveCreationCancel", [&] { return at(QStringLiteral("/code-creation-menu/code-creation")); }},
        {"lotteryErrorDialog",
         [&] {
             // Goes straight to the lottery form for manual entry.
             AppRouter::instance().go(QStringLiteral("/lottery-camera/lottery-form-screen"),
                                      QVariant::fromValue(LotteryFormScreenParams{.isManualEntry = true}));
             if (auto form = drawn(QStringLiteral("lotteryFormClose")); !form)
                 return form;
             // The view model is found by name, waiting until it exists, and its method is invoked
             // by name to raise the error dialog.
             QMetaObject::invokeMethod(shown<QObject>(QStringLiteral("lotteryFormViewModel")), "unknownErrorRequested");
             return ::testing::AssertionSuccess();
         },
         "lotteryErrorOk", [&] { return drawn(QStringLiteral("lotteryFormClose")); }},
    };
    // The cases run in order on one window.
    for (const Case& dialog : cases) {
        SCOPED_TRACE(dialog.dialog);
        ASSERT_TRUE(dialog.openIt());
        ASSERT_TRUE(popupOpen(dialog.dialog));
        // The dialog must open with the keys on the named button.
        EXPECT_TRUE(keysOn(QString::fromLatin1(dialog.button)));
        // Return answers the dialog with that button; afterEnter then checks where the app stands.
        press(Qt::Key_Return);
        EXPECT_TRUE(popupClosed(dialog.dialog));
        EXPECT_TRUE(dialog.afterEnter());
    }
}

// Runs every test in this suite in the light and the dark theme.
TIVORA_FLOWS_IN_BOTH_THEMES(KeysReturnFlowTest);

}  // namespace

