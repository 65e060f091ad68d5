#include "domain/backend/rest_functions_exception.h"
#include "domain/codes/url_code.h"
#include "domain/creation/forms/form_validators.h"
#include "history_screen_fixture.h"
#include "infrastructure/storage/held_delete.h"
#include "infrastructure/storage/raw_box.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_paths.h"
#include "infrastructure/storage/sample_records.h"
#include "support/file_size_limit.h"
#include "support/large_picture.h"
#include "support/shown_toasts.h"
#include "support/wheel_scrolling.h"
#include "ui/flows/drawn_check.h"
#include "ui/widgets/text_entry.h"

#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>
#include <functional>

namespace {

using test::text;

const DateTime day1 = DateTime::local(2026, 3, 1, 9);
const DateTime day2 = DateTime::local(2026, 3, 2, 9);
const DateTime day3 = DateTime::local(2026, 3, 3, 9);
const QString noRoomText =
    QStringLiteral("There is no room left on this device. Free up some space, then open History again.");

class HistoryScreenTest : public test::HistoryScreenFixture {
protected:
    void fill() {
        scan(text(QStringLiteral("s-apple"), QStringLiteral("apple pie"), day1));
        scan(text(QStringLiteral("s-banana"), QStringLiteral("Banana bread"), day3));
        create(text(QStringLiteral("c-cherry"), QStringLiteral("https://cherry.example"), day2));
    }

    // Sixty records, record i in row i of the newest first; every other one's title holds "match",
    // every third is created.
    void fillMany() {
        for (int i = 0; i < 60; ++i) {
            const auto code = text(QStringLiteral("r-%1").arg(i),
                                   QStringLiteral("%1 %2").arg(i % 2 ? QStringLiteral("note") : QStringLiteral("match")).arg(i),
                                   day3.addMilliseconds(-i * 60000LL));
            i % 3 ? scan(code) : create(code);
        }
    }

    // The list scrolled down by the wheel, notch by notch as a hand turns it, at least this far.
    void scrollByTheWheel(qreal distance) {
        auto* list = item(QStringLiteral("historyList"));
        const auto scrolled = [&] { return list->property("contentY").toReal() - list->property("originY").toReal(); };
        for (int notch = 0; notch < 20 && scrolled() < distance; ++notch) {
            const qreal before = scrolled();
            test::turnWheel(list, -120);
            ASSERT_TRUE(test::waitUntil([&] { return scrolled() > before && !list->property("moving").toBool(); }));
        }
        ASSERT_GE(scrolled(), distance);
    }

    QString rowTitle(int row) const {
        auto* box = harness.find<QQuickItem>(QStringLiteral("historyRow%1").arg(row));
        return box ? box->property("title").toString() : QString();
    }

    QQuickItem* row(int index) const { return harness.find<QQuickItem>(QStringLiteral("historyRow%1").arg(index)); }

    // Taps the first row and answers the loaders shown until its result is open.
    QStringList loadersWhileOpeningTheFirstRow() {
        QStringList loaders;
        const auto watching = QObject::connect(&CommonLoadingOverlay::instance(), &CommonLoadingOverlay::changed,
                                               [&] { loaders << CommonLoadingOverlay::instance().loader(); });
        click(QStringLiteral("historyRow0"));
        EXPECT_TRUE(test::waitUntil([] { return AppRouter::instance().location() == QStringLiteral("/code-result"); }));
        QObject::disconnect(watching);
        return loaders;
    }

    // Opens the order sheet, taps one of its orders and waits until the sheet has closed.
    void chooseSortFromTheSheet(const QString& order) {
        click(QStringLiteral("historySortButton"));
        auto* sortSheet = harness.find<QObject>(QStringLiteral("historySortSheet"));
        ASSERT_TRUE(test::waitUntil([&] { return sortSheet->property("opened").toBool(); }));
        click(order);
        EXPECT_TRUE(test::waitUntil([&] { return !sortSheet->property("visible").toBool(); }));
        idle();
    }

    void answerDelete(bool yes) {
        auto* dialog = harness.find<QObject>(QStringLiteral("historyDeleteDialog"));
        ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
        click(yes ? QStringLiteral("historyDeleteYes") : QStringLiteral("historyDeleteCancel"));
        ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
        idle();
    }

    // A key pressed on the window, and what it started let run.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(harness.window(), key, modifiers);
        test::settle();
    }
    // The keys are on the named control, outlined in sight.
    ::testing::AssertionResult keysOn(const QString& name) const {
        ::testing::AssertionResult shown = ::testing::AssertionFailure() << name.toStdString() << " is not there";
        test::waitUntil([&] {
            shown = test::keysShownOn(harness.window(), harness.find<QQuickItem>(name));
            return static_cast<bool>(shown);
        });
        return shown;
    }
    // Presses Tab until the keys are on the named control, going at most twice round the page.
    ::testing::AssertionResult tabOnto(const QString& name) {
        QStringList passed;
        for (int presses = 0; presses < 20; ++presses) {
            press(Qt::Key_Tab);
            if (test::keysShownOn(harness.window(), harness.find<QQuickItem>(name)))
                return keysOn(name);
            QQuickItem* control = harness.window()->activeFocusItem();
            while (control && control->objectName().isEmpty())
                control = control->parentItem();
            passed << (control ? control->objectName() : QStringLiteral("nothing"));
        }
        return ::testing::AssertionFailure() << "Tab never reached " << name.toStdString() << ", it went through "
                                             << passed.join(QStringLiteral(", ")).toStdString();
    }
    // The stops that Tab goes through from where the keys are, in order.
    ::testing::AssertionResult tabsThrough(std::initializer_list<const char*> stops) {
        for (const char* stop : stops) {
            press(Qt::Key_Tab);
            if (auto on = keysOn(QString::fromLatin1(stop)); !on)
                return on << " (after Tab)";
        }
        return ::testing::AssertionSuccess();
    }

    // A drag of the row to the left by the given share of its width, in small steps.
    void swipe(QQuickItem* target, double share) {
        const QPointF start = target->mapToScene(QPointF(target->width() - 10, 37));
        QTest::mousePress(harness.window(), Qt::LeftButton, Qt::NoModifier, start.toPoint());
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(harness.window(), (start - QPointF(target->width() * share * step / 20, 0)).toPoint(), 10);
        }
        QTest::mouseRelease(harness.window(), Qt::LeftButton, Qt::NoModifier,
                            (start - QPointF(target->width() * share, 0)).toPoint(), 10);
        // The row slides on to where the release leaves it, open, closed or swiped out.
        ASSERT_TRUE(test::waitUntil([target] {
            const QObjectList parts = target->children();
            return std::none_of(parts.begin(), parts.end(), [](const QObject* part) {
                return part->inherits("QQuickAbstractAnimation") && part->property("running").toBool();
            });
        }));
        test::settle();
    }
};

TEST_F(HistoryScreenTest, EmptyStoresShowTheGeneralScreenWithBothButtonsAndNoControls) {
    ASSERT_TRUE(showScreen());
    EXPECT_EQ(model()->property("emptyStateType").toString(), QStringLiteral("general"));
    EXPECT_FALSE(item(QStringLiteral("historyFilterBar"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("historyLeading"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("historySearchAction"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("historyEmptyScan"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("historyEmptyCreate"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("historyEmptyPicture"))->width(), 166);
    EXPECT_EQ(item(QStringLiteral("historyEmptyTitle"))->property("text").toString(),
              QStringLiteral("Your history is empty"));
    saveScreenshots(QStringLiteral("history_empty"));

    click(QStringLiteral("historyEmptyCreate"));
    EXPECT_EQ(lastParameters(QStringLiteral("tap_create_from_history")).value(QStringLiteral("create_buttons_from_history")),
              Value(QStringLiteral("Empty screen button")));
    EXPECT_EQ(mainScreen->state().currentScreen, TabScreen::createCodes);
    click(QStringLiteral("historyEmptyScan"));
    EXPECT_EQ(mainScreen->state().currentScreen, TabScreen::camera);
}

// The page opens at once and the window goes on drawing it, empty, while the stores are read (here
// the scanned records' store waits behind a delete that waits for another process); the list comes
// when the read ends.
TEST_F(HistoryScreenTest, ThePageIsDrawnWhileTheStoresAreReadAndItsListComesAfter) {
    fill();
    const auto box = test::waitFor(store.provider->box(BoxProvider::scanRecordBox));
    test::HeldDelete held(folder.path(), BoxProvider::scanRecordBox, box, {QStringLiteral("s-apple")});
    ASSERT_TRUE(held.locked());
    ASSERT_TRUE(harness.loadText(
        "import QtQuick\nimport \"qrc:/app/ui/history\"\n"
        "Item {\n width: 390; height: 844\n"
        " HistoryScreen { objectName: \"screen\"; pageLocation: \"/history\"; anchors.fill: parent }\n}\n"))
        << harness.errors().join('\n').toStdString();
    bool drawn = false;
    QObject::connect(harness.window(), &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    harness.window()->update();
    ASSERT_TRUE(test::waitUntil([&drawn] { return drawn; }));
    EXPECT_FALSE(model()->property("loaded").toBool());
    EXPECT_FALSE(item(QStringLiteral("historyAppBar"))->isVisible());
    EXPECT_FALSE(held.ended());

    EXPECT_EQ(held.release(), QStringList{QStringLiteral("s-apple")});
    ASSERT_TRUE(test::waitUntil([this] { return model()->property("loaded").toBool() && model()->bloc().isIdle(); }));
    EXPECT_TRUE(test::waitUntil(
        [this] { return test::drawnAndUsable(harness.window(), item(QStringLiteral("historyAppBar"))); }));
    EXPECT_EQ(rows(), 2);
}

TEST_F(HistoryScreenTest, FiltersSortAndSearchChangeTheListAndAreRemembered) {
    fill();
    ASSERT_TRUE(showScreen());
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(rowTitle(0), QStringLiteral("Banana bread"));
    saveScreenshots(QStringLiteral("history_full"));

    click(QStringLiteral("historyFilter1"));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(lastParameters(QStringLiteral("tap_origin")).value(QStringLiteral("origin_filter")), Value(QStringLiteral("Scanned")));
    EXPECT_EQ(storage->readString(QStringLiteral("selected_history_filter")), QStringLiteral("filter_scanned"));
    click(QStringLiteral("historyFilter0"));

    chooseSortFromTheSheet(QStringLiteral("historySort2"));
    EXPECT_EQ(storage->readString(QStringLiteral("selected_code_object_sort_type")),
              QStringLiteral("code_object_sort_by_title_asc"));
    EXPECT_EQ(rowTitle(0), QStringLiteral("apple pie"));
    EXPECT_EQ(rowTitle(2), QStringLiteral("https://cherry.example"));
    EXPECT_FALSE(eventNames().contains(QStringLiteral("select_sort")));

    click(QStringLiteral("historySearchAction"));
    EXPECT_TRUE(model()->property("isSearchActive").toBool());
    EXPECT_FALSE(item(QStringLiteral("historyFilterBar"))->isVisible());
    auto* field = item(QStringLiteral("historySearchField"));
    field->forceActiveFocus();
    harness.typeText(QStringLiteral("AN"));
    idle();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rowTitle(0), QStringLiteral("Banana bread"));
    saveScreenshots(QStringLiteral("history_search"));
    harness.typeText(QStringLiteral("xyz"));
    idle();
    EXPECT_EQ(model()->property("emptyStateType").toString(), QStringLiteral("search"));
    EXPECT_FALSE(item(QStringLiteral("historyEmptyScan"))->isVisible());

    click(QStringLiteral("historySearchCancel"));
    EXPECT_FALSE(model()->property("isSearchActive").toBool());
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(field->property("text").toString(), QString());

    // A new screen starts from the stored choices.
    HistoryScreenModel next;
    ASSERT_TRUE(test::waitUntil([&] { return next.loaded() && next.bloc().isIdle(); }));
    EXPECT_EQ(next.bloc().status().activeFilters->sortType, CodeObjectSortType::titleAsc);
}

// The row the keys are on stays current while typing narrows the list and erasing widens it again.
TEST_F(HistoryScreenTest, ASearchThatNarrowsAndWidensKeepsTheCurrentRow) {
    for (int i = 0; i < 8; ++i)
        scan(text(QStringLiteral("s-%1").arg(i), QStringLiteral("note %1").arg(i), day1.addMilliseconds(i * 60000LL)));
    scan(text(QStringLiteral("s-kept"), QStringLiteral("kept note"), day1.addMilliseconds(4 * 60000LL + 1)));
    ASSERT_TRUE(showScreen());
    click(QStringLiteral("historySearchAction"));
    auto* list = item(QStringLiteral("historyList"));
    const auto current = [&] {
        const int row = list->property("currentIndex").toInt();
        return model()->records()->index(row, 0).data(HistoryRecordsModel::IdRole).toString();
    };
    list->setProperty("currentIndex", 3);
    ASSERT_EQ(current(), QStringLiteral("s-kept"));
    item(QStringLiteral("historySearchField"))->forceActiveFocus();
    harness.typeText(QStringLiteral("kept"));
    idle();
    EXPECT_EQ(rows(), 1);
    // The list applies the rows' changes at its next layout.
    EXPECT_TRUE(test::waitUntil([&] { return current() == QStringLiteral("s-kept"); })) << current().toStdString();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(harness.window(), Qt::Key_Backspace);
    idle();
    EXPECT_EQ(rows(), 9);
    EXPECT_TRUE(test::waitUntil([&] { return current() == QStringLiteral("s-kept"); })) << current().toStdString();
    EXPECT_EQ(list->property("currentIndex").toInt(), 3);
}

// Records of the same title, or of the same time, stand in one order in every list, so that a search
// among them keeps the row the keys are on too.
TEST_F(HistoryScreenTest, ASearchAmongRecordsOfTheSameTitleKeepsTheCurrentRow) {
    for (int i = 0; i < 30; ++i) {
        scan(text(QStringLiteral("s-%1").arg(i), QStringLiteral("twin"), day1.addMilliseconds(i * 60000LL)));
        create(text(QStringLiteral("c-%1").arg(i), QStringLiteral("twin x"), day1.addMilliseconds(i * 60000LL)));
    }
    ASSERT_TRUE(showScreen());
    auto* list = item(QStringLiteral("historyList"));
    const auto current = [&] {
        return model()->records()->index(list->property("currentIndex").toInt(), 0).data(HistoryRecordsModel::IdRole).toString();
    };
    for (const char* order : {"historySort0", "historySort2"}) {
        SCOPED_TRACE(order);
        chooseSortFromTheSheet(QString::fromLatin1(order));
        click(QStringLiteral("historySearchAction"));
        // A created record far down, among others of its title or time.
        int row = 40;
        while (!model()->records()->index(row, 0).data(HistoryRecordsModel::CreatedRole).toBool())
            ++row;
        list->setProperty("currentIndex", row);
        const QString kept = current();
        item(QStringLiteral("historySearchField"))->forceActiveFocus();
        harness.typeText(QStringLiteral("x"));
        idle();
        EXPECT_EQ(rows(), 30);
        EXPECT_TRUE(test::waitUntil([&] { return current() == kept; })) << current().toStdString();
        QTest::keyClick(harness.window(), Qt::Key_Backspace);
        idle();
        EXPECT_EQ(rows(), 60);
        EXPECT_TRUE(test::waitUntil([&] { return current() == kept; })) << current().toStdString();
        EXPECT_EQ(list->property("currentIndex").toInt(), row);
        click(QStringLiteral("historySearchCancel"));
    }
}

// A new search, order or filter shows its list from its first row, wherever the wheel or the keys
// left the list before; the row kept current for the keys is shown when the keys come to the list.
TEST_F(HistoryScreenTest, ANewSearchOrderOrFilterShowsItsListFromItsFirstRow) {
    fillMany();
    ASSERT_TRUE(showScreen());
    auto* list = item(QStringLiteral("historyList"));
    const auto currentRecord = [&] {
        return model()->records()->index(list->property("currentIndex").toInt(), 0).data(HistoryRecordsModel::IdRole).toString();
    };
    const auto scrollDownByTheWheel = [&] { scrollByTheWheel(600); };
    // As the keys leave it after walking down the list, without waiting for the view's glide.
    const auto keysRowFarDown = [&] {
        list->setProperty("currentIndex", 40);
        const QMetaEnum modes = list->metaObject()->enumerator(list->metaObject()->indexOfEnumerator("PositionMode"));
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 40), Q_ARG(int, modes.keyToValue("Contain")));
        ASSERT_TRUE(test::waitUntil([&] { return row(40) && test::whollyInside(row(40), list); }));
    };
    const auto search = [&] {
        click(QStringLiteral("historySearchAction"));
        item(QStringLiteral("historySearchField"))->forceActiveFocus();
        harness.typeText(QStringLiteral("match"));
        idle();
        ASSERT_EQ(rows(), 30);
    };
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> change;
        std::function<void()> undo;
        // The row current when the keys come to the list.
        const char* keysRow;
    } cases[] = {
        {"a search over a list scrolled by the wheel", scrollDownByTheWheel, search,
         [&] { click(QStringLiteral("historySearchCancel")); }, "r-0"},
        {"a search left and made again, the keys' row kept", keysRowFarDown,
         [&] {
             search();
             click(QStringLiteral("historySearchCancel"));
             search();
         },
         [&] { click(QStringLiteral("historySearchCancel")); }, "r-40"},
        {"an order chosen while a row is current far down", keysRowFarDown,
         [&] { chooseSortFromTheSheet(QStringLiteral("historySort1")); },
         [&] { chooseSortFromTheSheet(QStringLiteral("historySort0")); }, "r-59"},
        {"a filter chosen over a list scrolled by the wheel", scrollDownByTheWheel,
         [&] { click(QStringLiteral("historyFilter1")); }, [&] { click(QStringLiteral("historyFilter0")); }, "r-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        c.change();
        // The first row stands at the list's top, drawn and usable: nothing of the list above it.
        ::testing::AssertionResult atTheTop = ::testing::AssertionFailure() << "no first row";
        test::waitUntil([&] {
            QQuickItem* first = row(0);
            if (!first)
                return false;
            const qreal below = first->mapToScene(QPointF()).y() - list->mapToScene(QPointF()).y();
            atTheTop = below == 0 ? test::drawnAndUsable(harness.window(), first)
                                  : ::testing::AssertionFailure() << "the first row stands " << below << " px below the list's top";
            return static_cast<bool>(atTheTop);
        });
        EXPECT_TRUE(atTheTop);
        EXPECT_EQ(rowTitle(0), model()->records()->index(0, 0).data(HistoryRecordsModel::TitleRole).toString());

        list->forceActiveFocus();
        EXPECT_TRUE(test::keysComeToShowOn(harness.window(), list));
        EXPECT_EQ(currentRecord(), QString::fromLatin1(c.keysRow));
        // Down walks on from there, the view following.
        const int walkedTo = list->property("currentIndex").toInt() + 1;
        press(Qt::Key_Down);
        EXPECT_EQ(list->property("currentIndex").toInt(), walkedTo);
        EXPECT_TRUE(test::keysComeToShowOn(harness.window(), list));
        c.undo();
        list->setProperty("currentIndex", 0);
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        item(QStringLiteral("historySearchAction"))->forceActiveFocus();
        idle();
    }

    // With the keys on the list, a filter chosen with the mouse shows the row they are on.
    keysRowFarDown();
    list->forceActiveFocus();
    scrollByTheWheel(600);
    click(QStringLiteral("historyFilter1"));
    EXPECT_TRUE(test::waitUntil([&] { return currentRecord() == QStringLiteral("r-40"); })) << currentRecord().toStdString();
    EXPECT_TRUE(test::keysComeToShowOn(harness.window(), list));
}

// A favourite marked or a row deleted leaves the list where the wheel put it.
TEST_F(HistoryScreenTest, AFavouriteOrADeleteKeepsTheScroll) {
    fillMany();
    ASSERT_TRUE(showScreen());
    auto* list = item(QStringLiteral("historyList"));
    scrollByTheWheel(600);
    const struct {
        const char* name;
        std::function<void(int row)> change;
        int rowsAfter;
    } cases[] = {
        {"a favourite", [&](int row) { model()->toggleFavorite(row); }, 60},
        {"a delete", [&](int row) { model()->answerDelete(row, true); }, 59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qreal top = list->property("contentY").toReal();
        int topRow = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, topRow), Q_ARG(qreal, 10), Q_ARG(qreal, top + 10));
        ASSERT_GT(topRow, 5);
        const QString topTitle = rowTitle(topRow);
        const qreal topY = row(topRow)->mapToScene(QPointF()).y();
        c.change(topRow + 2);
        idle();
        EXPECT_EQ(rows(), c.rowsAfter);
        EXPECT_EQ(rowTitle(topRow), topTitle);
        ASSERT_TRUE(row(topRow));
        EXPECT_EQ(row(topRow)->mapToScene(QPointF()).y(), topY);
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), row(topRow + 2)));
    }
}

// A paste into the search holds what any input without a limit of its own holds, in code points
// and after a whole character, and the search is for what the field shows.
TEST_F(HistoryScreenTest, APasteIntoTheSearchHoldsWhatAnInputWithoutALimitHolds) {
    fill();
    ASSERT_TRUE(showScreen());
    click(QStringLiteral("historySearchAction"));
    auto* field = item(QStringLiteral("historySearchField"));
    field->forceActiveFocus();
    const int capacity = TextEntry::capacity(0);
    for (const QString& pasted : {QStringLiteral("apple ").repeated(1000), QStringLiteral("🇩🇪").repeated(2000)}) {
        SCOPED_TRACE(pasted.left(2).toStdString());
        QTest::keyClick(harness.window(), Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(harness.window(), Qt::Key_V, Qt::ControlModifier);
        idle();
        const QString held = field->property("text").toString();
        EXPECT_EQ(FormValidators::textLength(held), capacity);
        EXPECT_EQ(held, pasted.left(held.size()));
        EXPECT_EQ(model()->property("searchText").toString(), held);
    }
}

// On a full disk a filter or an order that cannot be remembered is not applied either.
TEST_F(HistoryScreenTest, AFilterOrOrderThatCannotBeStoredLeavesTheListAsItWasAndSaysSo) {
    fill();
    ASSERT_TRUE(showScreen());
    test::ShownToasts toasts;
    {
        const test::FileSizeLimit full(16);
        ASSERT_TRUE(full.isActive());
        click(QStringLiteral("historyFilter1"));
        EXPECT_EQ(rows(), 3);
        EXPECT_EQ(model()->property("filterType").toInt(), 0);

        chooseSortFromTheSheet(QStringLiteral("historySort2"));
    }
    EXPECT_EQ(rowTitle(0), QStringLiteral("Banana bread"));
    EXPECT_EQ(model()->bloc().status().activeFilters->sortType, CodeObjectSortType::createdDesc);
    EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(QStringLiteral("historyFilter1"))));
    EXPECT_FALSE(storage->hasData(QStringLiteral("selected_history_filter")));
    EXPECT_FALSE(storage->hasData(QStringLiteral("selected_code_object_sort_type")));
    EXPECT_EQ(toasts.texts(), QStringList(2, QStringLiteral("Something wrong happened")));
}

TEST_F(HistoryScreenTest, TheFavouritesFilterWithoutFavouritesShowsItsEmptyScreenAndSortingDoesNothing) {
    fill();
    ASSERT_TRUE(showScreen());
    scrollFiltersToEnd();
    click(QStringLiteral("historyFilter3"));
    EXPECT_EQ(model()->property("emptyStateType").toString(), QStringLiteral("favorites"));
    EXPECT_FALSE(item(QStringLiteral("historyEmptyScan"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("historyEmptyCreate"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("historyEmptyPicture"))->width(), 160);
    click(QStringLiteral("historySortButton"));
    QTest::qWait(100);
    EXPECT_FALSE(harness.find<QObject>(QStringLiteral("historySortSheet"))->property("visible").toBool());
}

TEST_F(HistoryScreenTest, SelectionModeHidesTheTabBarSelectsAllAndLogsTheCountWhenDone) {
    fill();
    ASSERT_TRUE(showScreen());
    const QPoint centre = row(1)->mapToScene(QPointF(100, 37)).toPoint();
    QTest::mousePress(harness.window(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(test::waitUntil([&] { return model()->property("isSelectActive").toBool(); }));
    QTest::mouseRelease(harness.window(), Qt::LeftButton, Qt::NoModifier, centre);
    idle();
    EXPECT_TRUE(model()->property("isSelectActive").toBool());
    EXPECT_EQ(model()->property("selectedCount").toInt(), 1);
    EXPECT_FALSE(mainScreen->state().showTabBar);
    EXPECT_TRUE(item(QStringLiteral("historySelectionBar"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("historyLeading"))->property("text").toString(), QStringLiteral("All"));

    click(QStringLiteral("historyLeading"));
    EXPECT_EQ(model()->property("selectedCount").toInt(), 3);
    EXPECT_TRUE(eventNames().contains(QStringLiteral("select_all_codes_history")));
    EXPECT_EQ(item(QStringLiteral("historyLeading"))->property("text").toString(), QStringLiteral("Deselect"));
    saveScreenshots(QStringLiteral("history_selection"));

    click(QStringLiteral("historyDone"));
    const ValueMap done = lastParameters(QStringLiteral("select_codes_history"));
    EXPECT_EQ(done.value(QStringLiteral("number_selected_codes_history")), Value(3));
    EXPECT_EQ(done.value(QStringLiteral("selected_codes_history_action")), Value(QStringLiteral("accept")));
    EXPECT_FALSE(model()->property("isSelectActive").toBool());
    EXPECT_TRUE(mainScreen->state().showTabBar);
}

TEST_F(HistoryScreenTest, DeletingFromTheSwipePaneAsksFirstAndShowsTheToast) {
    fill();
    ASSERT_TRUE(showScreen());
    swipe(row(0), 0.5);
    EXPECT_TRUE(row(0)->property("isOpen").toBool());
    click(QStringLiteral("historyActionDelete"));
    EXPECT_EQ(haptics->impacts(), QStringList{QStringLiteral("heavy")});
    answerDelete(true);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(test::waitFor(store.scans->readAll()).size(), 1);
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Codes deleted from History"));
    EXPECT_EQ(lastParameters(QStringLiteral("answer_modal_delete_code_history")).value(QStringLiteral("answer_history_delete_code_modal")),
              Value(QStringLiteral("Yes, delete")));

    // A full swipe answered with cancel leaves the row in place.
    swipe(row(0), 0.9);
    EXPECT_EQ(haptics->impacts().size(), 2);
    answerDelete(false);
    EXPECT_TRUE(test::waitUntil([&] { return row(0) && !row(0)->property("isOpen").toBool(); }));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(lastParameters(QStringLiteral("answer_modal_delete_code_history")).value(QStringLiteral("answer_history_delete_code_modal")),
              Value(QStringLiteral("Cancel")));
    swipe(row(0), 0.9);
    answerDelete(true);
    EXPECT_EQ(rows(), 1);
}

TEST_F(HistoryScreenTest, TheLikeActionMarksAFavouriteAndLogsIt) {
    fill();
    ASSERT_TRUE(showScreen());
    swipe(row(0), 0.5);
    click(QStringLiteral("historyActionLike"));
    EXPECT_TRUE(row(0)->property("favorite").toBool());
    EXPECT_EQ(haptics->impacts(), QStringList{QStringLiteral("medium")});
    EXPECT_EQ(lastParameters(QStringLiteral("mark_as_favorite")).value(QStringLiteral("favorite_screen")),
              Value(QStringLiteral("History")));
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::waitFor(store.scans->read(Uuid(QStringLiteral("s-banana"))))->isFavorite(); }));
}

TEST_F(HistoryScreenTest, DeletingAndExportingTheSelectionGoThroughTheBottomBar) {
    fill();
    ASSERT_TRUE(showScreen());
    click(QStringLiteral("historyLeading"));
    EXPECT_FALSE(item(QStringLiteral("selectionDelete"))->isEnabled());
    click(QStringLiteral("historyRow0"));
    click(QStringLiteral("historyRow1"));
    EXPECT_EQ(model()->property("selectedCount").toInt(), 2);

    click(QStringLiteral("selectionExport"));
    auto* sheetItem = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
    ASSERT_NE(sheetItem, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return sheetItem->property("opened").toBool(); }));
    auto* sheetTitle = sheetItem->findChild<QQuickItem*>(QStringLiteral("rowActionsTitle"));
    ASSERT_NE(sheetTitle, nullptr);
    EXPECT_EQ(sheetTitle->property("text").toString(), QStringLiteral("Codes (2)"));
    EXPECT_FALSE(item(QStringLiteral("codeOptionsDelete"))->isVisible());
    click(QStringLiteral("codeOptionsTxt"));
    ASSERT_TRUE(test::waitUntil([&] { return !sheet->requests.isEmpty(); }));
    EXPECT_EQ(sheet->contents.first(), QByteArray("Banana bread\n\nhttps://cherry.example"));
    EXPECT_EQ(lastParameters(QStringLiteral("select_codes_history")).value(QStringLiteral("selected_codes_history_action")),
              Value(QStringLiteral("text")));
    EXPECT_TRUE(test::waitUntil([] { return ToastPresenter::instance().message() == QStringLiteral("Success"); }));

    click(QStringLiteral("selectionDelete"));
    EXPECT_EQ(haptics->impacts(), QStringList{QStringLiteral("heavy")});
    EXPECT_EQ(lastParameters(QStringLiteral("select_codes_history")).value(QStringLiteral("selected_codes_history_action")),
              Value(QStringLiteral("delete")));
    answerDelete(true);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(model()->property("isSelectActive").toBool());
    EXPECT_EQ(test::waitFor(store.creations->readAll()).size(), 0);
}

// The selection's export and delete run under the loader, their work off the window's thread: the
// loader goes before the share sheet opens, and while another process holds a store's write lock
// the page is drawn under the loader until the stores are done.
TEST_F(HistoryScreenTest, TheSelectionsExportAndDeleteRunUnderTheLoaderWhileThePageIsDrawn) {
    fill();
    ASSERT_TRUE(showScreen());
    click(QStringLiteral("historyLeading"));
    click(QStringLiteral("historyLeading"));
    ASSERT_EQ(model()->property("selectedCount").toInt(), 3);
    // Each change of the loader, with the number of sheets opened by then.
    QList<std::pair<QString, qsizetype>> loaders;
    const auto watching = QObject::connect(&CommonLoadingOverlay::instance(), &CommonLoadingOverlay::changed, [&] {
        loaders.append({CommonLoadingOverlay::instance().loader(), sheet->requests.size()});
    });

    click(QStringLiteral("selectionExport"));
    auto* sheetItem = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
    ASSERT_TRUE(test::waitUntil([&] { return sheetItem && sheetItem->property("opened").toBool(); }));
    click(QStringLiteral("codeOptionsCsv"));
    ASSERT_TRUE(test::waitUntil([&] { return !sheet->requests.isEmpty(); }));
    const QList<std::pair<QString, qsizetype>> beforeTheSheet{{QStringLiteral("generic"), 0}, {QString(), 0}};
    EXPECT_EQ(loaders, beforeTheSheet);

    test::RawBox other(folder.path(), QStringLiteral("CreateRecord"));
    ASSERT_EQ(other.execute(QStringLiteral("BEGIN EXCLUSIVE")), SQLITE_OK);
    click(QStringLiteral("selectionDelete"));
    auto* dialog = harness.find<QObject>(QStringLiteral("historyDeleteDialog"));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
    harness.click(item(QStringLiteral("historyDeleteYes")));
    EXPECT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader() == QStringLiteral("generic"); }));
    EXPECT_TRUE(test::waitUntil(
        [this] { return test::drawnAndUsable(harness.window(), item(QStringLiteral("loadingOverlay"))); }));
    EXPECT_FALSE(model()->bloc().isIdle());
    EXPECT_EQ(rows(), 3);

    ASSERT_EQ(other.execute(QStringLiteral("ROLLBACK")), SQLITE_OK);
    idle();
    QObject::disconnect(watching);
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(model()->property("isSelectActive").toBool());
    EXPECT_TRUE(test::waitFor(store.scans->readAll()).isEmpty());
    EXPECT_TRUE(test::waitFor(store.creations->readAll()).isEmpty());
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Codes deleted from History"));
}

// A delete is told once its stores have answered, and only what happened: while another process
// holds a store no toast shows; then the failure alone when a store of records kept its records,
// which stay listed, or the delete when only the products' store was held, the records gone with
// it. Once the store is free again, a delete of what stayed goes through.
TEST_F(HistoryScreenTest, ADeleteIsToldOnceTheStoresHaveAnsweredAndOnlyWhatHappened) {
    const QString failed = QStringLiteral("Something wrong happened");
    const struct {
        const char* what;
        bool selection;
        const char* held;
        QString toast;
        int rowsKept;
    } cases[] = {
        {"the selection, its scanned records' store held", true, "ScanRecord", failed, 3},
        {"the selection, its created record's store held", true, "CreateRecord", failed, 2},
        {"the selection, its products' store held", true, "QrBarcodeProduct", QStringLiteral("Codes deleted from History"), 1},
        {"a row's options, its store held", false, "ScanRecord", failed, 4},
        {"a row's options, its product's store held", false, "QrBarcodeProduct", QStringLiteral("Code deleted from History"), 3},
    };
    // The newest first: the one record never deleted, the created one, then the barcodes.
    scan(text(QStringLiteral("s-kept"), QStringLiteral("kept"), day3));
    ASSERT_TRUE(showScreen());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scan(test::barcode(QStringLiteral("s-food1"), test::foodProduct(QStringLiteral("s-food1"))));
        scan(test::barcode(QStringLiteral("s-food2"), test::foodProduct(QStringLiteral("s-food2"))));
        create(text(QStringLiteral("c-text"), QStringLiteral("created"), day2));
        model()->bloc().add(HistoryScreenLoadRecords{FilterData::defaults()});
        idle();
        ASSERT_EQ(rows(), 4);
        if (c.selection) {
            click(QStringLiteral("historyLeading"));
            click(QStringLiteral("historyLeading"));
            click(QStringLiteral("historyRow0"));
            ASSERT_EQ(model()->property("selectedCount").toInt(), 3);
        }
        ToastPresenter::instance().dismiss();
        test::ShownToasts toasts;
        auto other = std::make_unique<test::RawBox>(folder.path(), QString::fromLatin1(c.held));
        ASSERT_EQ(other->execute(QStringLiteral("BEGIN EXCLUSIVE")), SQLITE_OK);
        if (c.selection) {
            click(QStringLiteral("selectionDelete"));
            auto* dialog = harness.find<QObject>(QStringLiteral("historyDeleteDialog"));
            ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
            harness.click(item(QStringLiteral("historyDeleteYes")));
        } else {
            ASSERT_TRUE(test::waitUntil([&] { return row(2) != nullptr; }));
            harness.click(row(2)->findChild<QQuickItem*>(QStringLiteral("codeBoxDetails")));
            auto* sheetItem = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
            ASSERT_TRUE(test::waitUntil([&] { return sheetItem && sheetItem->property("opened").toBool(); }));
            harness.click(item(QStringLiteral("codeOptionsDelete")));
            auto* dialog = harness.find<QObject>(QStringLiteral("codeOptionsDeleteDialog"));
            ASSERT_TRUE(test::waitUntil([&] { return dialog && dialog->property("opened").toBool(); }));
            harness.click(item(QStringLiteral("codeOptionsDeleteYes")));
        }
        ASSERT_TRUE(test::waitUntil([&] { return !model()->bloc().isIdle(); }));
        test::settle();
        EXPECT_EQ(toasts.texts(), QStringList()) << "while the store was held";

        idle();
        other.reset();
        EXPECT_EQ(toasts.texts(), QStringList{c.toast});
        EXPECT_EQ(ToastPresenter::instance().error(), c.toast == failed);
        EXPECT_EQ(rows(), c.rowsKept);
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), row(0)));

        if (c.selection && rows() > 1) {
            click(QStringLiteral("selectionDelete"));
            answerDelete(true);
            EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Codes deleted from History"));
        }
        if (model()->property("isSelectActive").toBool())
            click(QStringLiteral("historyDone"));
        if (!c.selection && rows() > 3) {
            ASSERT_TRUE(test::waitUntil([&] { return row(2) != nullptr; }));
            harness.click(row(2)->findChild<QQuickItem*>(QStringLiteral("codeBoxDetails")));
            auto* sheetItem = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
            ASSERT_TRUE(test::waitUntil([&] { return sheetItem && sheetItem->property("opened").toBool(); }));
            click(QStringLiteral("codeOptionsDelete"));
            auto* dialog = harness.find<QObject>(QStringLiteral("codeOptionsDeleteDialog"));
            ASSERT_TRUE(test::waitUntil([&] { return dialog && dialog->property("opened").toBool(); }));
            click(QStringLiteral("codeOptionsDeleteYes"));
            idle();
            EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Code deleted from History"));
            EXPECT_EQ(rows(), 3);
        }
        // What the case left goes before the next.
        for (const char* id : {"s-food1", "s-food2"})
            test::waitFor(store.scans->deleteByIds({Uuid(QString::fromLatin1(id))}));
        test::waitFor(store.creations->deleteByIds({Uuid(QStringLiteral("c-text"))}));
    }
}

// A chosen record that its store no longer holds, or holds damaged, fails the whole export: the
// user is told so over the page, nothing reaches the share sheet, and the failure goes to the
// error log, which reports it (the store is the app's own).
TEST_F(HistoryScreenTest, AnExportOfACodeThatCanNoLongerBeReadExportsNothingAndSaysSo) {
    const struct {
        const char* name;
        const char* damage;
        const char* logged;
    } cases[] = {
        {"gone", "DELETE FROM entries WHERE key = 's-banana'", "CodeObjectNotFoundException"},
        {"damaged", "UPDATE entries SET value = substr(value, 1, 20) WHERE key = 's-banana'",
         "UnreadableRecordException"},
    };
    fill();
    ASSERT_TRUE(showScreen());
    click(QStringLiteral("historyLeading"));
    click(QStringLiteral("historyRow0"));
    click(QStringLiteral("historyRow1"));
    ASSERT_EQ(model()->property("selectedCount").toInt(), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scan(text(QStringLiteral("s-banana"), QStringLiteral("Banana bread"), day3));
        ASSERT_EQ(test::RawBox(folder.path(), QStringLiteral("ScanRecord")).execute(QString::fromLatin1(c.damage)),
                  SQLITE_OK);
        ToastPresenter::instance().dismiss();
        errorLog->errors.clear();

        click(QStringLiteral("selectionExport"));
        auto* sheetItem = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
        ASSERT_TRUE(test::waitUntil([&] { return sheetItem && sheetItem->property("opened").toBool(); }));
        click(QStringLiteral("codeOptionsTxt"));
        ASSERT_TRUE(test::waitUntil([] { return ToastPresenter::instance().shown(); }));
        EXPECT_EQ(ToastPresenter::instance().message(),
                  QStringLiteral("The export failed: a chosen code could not be read. Nothing was exported."));
        EXPECT_TRUE(ToastPresenter::instance().error());
        EXPECT_TRUE(test::waitUntil(
            [this] { return test::drawnAndUsable(harness.window(), item(QStringLiteral("toastMessage"))); }));
        EXPECT_TRUE(sheet->requests.isEmpty());
        ASSERT_EQ(errorLog->errors.size(), 1);
        EXPECT_TRUE(errorLog->errors.first().contains(QString::fromLatin1(c.logged)))
            << errorLog->errors.first().toStdString();
        ASSERT_TRUE(test::waitUntil([&] { return harness.find<QObject>(QStringLiteral("codeOptionsSheet")) == nullptr; }));
    }
}

// With rows selected, Tab goes round All, Done, the list, Delete and Export, each outlined in
// sight; with none selected Delete and Export are no stops. Their keys do what a tap does, and
// the export sheet opens with the keys on its first row.
TEST_F(HistoryScreenTest, TheSelectionBarsActionsAreStopsOfTabWhileRowsAreSelected) {
    fill();
    ASSERT_TRUE(showScreen());
    click(QStringLiteral("historyLeading"));
    ASSERT_TRUE(tabOnto(QStringLiteral("historyLeading")));
    EXPECT_TRUE(tabsThrough({"historyDone", "historyList", "historyLeading"}));

    click(QStringLiteral("historyRow0"));
    click(QStringLiteral("historyRow1"));
    ASSERT_EQ(model()->property("selectedCount").toInt(), 2);
    ASSERT_TRUE(tabOnto(QStringLiteral("historyLeading")));
    EXPECT_TRUE(tabsThrough({"historyDone", "historyList", "selectionDelete", "selectionExport", "historyLeading"}));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(keysOn(QStringLiteral("selectionExport")));
    saveScreenshots(QStringLiteral("history_selection_keys"));

    const struct {
        const char* control;
        Qt::Key key;
        const char* popup;
    } actions[] = {
        {"selectionDelete", Qt::Key_Return, "historyDeleteDialog"},
        {"selectionExport", Qt::Key_Space, "codeOptionsSheet"},
        {"selectionDelete", Qt::Key_Space, "historyDeleteDialog"},
        {"selectionExport", Qt::Key_Enter, "codeOptionsSheet"},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.control);
        const QString control = QString::fromLatin1(action.control);
        ASSERT_TRUE(tabOnto(control));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(control)));
        press(action.key);
        // The options sheet goes as it closes.
        const QPointer<QObject> popup = harness.find<QObject>(QString::fromLatin1(action.popup));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(test::waitUntil([&] { return popup->property("opened").toBool(); }));
        QTest::keyClick(harness.window(), Qt::Key_Escape);
        ASSERT_TRUE(test::waitUntil([&] { return !popup || !popup->property("visible").toBool(); }));
        idle();
        EXPECT_TRUE(keysOn(control)) << "after the pop-up closed";
    }
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(model()->property("selectedCount").toInt(), 2);

    // The sheet that Export opens has the keys on its first row: Enter there exports the JPEG.
    ASSERT_TRUE(tabOnto(QStringLiteral("selectionExport")));
    press(Qt::Key_Return);
    EXPECT_TRUE(keysOn(QStringLiteral("codeOptionsJpeg")));
    press(Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return !sheet->requests.isEmpty(); }));
    EXPECT_EQ(lastParameters(QStringLiteral("select_codes_history")).value(QStringLiteral("selected_codes_history_action")),
              Value(QStringLiteral("image")));
}

// A damaged record, or a barcode's damaged product, is reported once however often History lists
// its store (each opening, search, filter and order); the records around it are listed.
TEST_F(HistoryScreenTest, ADamagedRowIsReportedOnceWhateverListsMeetIt) {
    const struct {
        const char* name;
        const char* box;
        const char* damagedKey;
    } cases[] = {
        {"a record", "ScanRecord", "s-apple"},
        {"a product", "QrBarcodeProduct", "s-food"},
    };
    fill();
    scan(test::barcode(QStringLiteral("s-food"), test::foodProduct(QStringLiteral("s-food"))));
    ASSERT_TRUE(showScreen());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(test::RawBox(folder.path(), QString::fromLatin1(c.box))
                      .execute(QStringLiteral("UPDATE entries SET value = substr(value, 1, 20) WHERE key = '%1'")
                                   .arg(QString::fromLatin1(c.damagedKey))),
                  SQLITE_OK);
        errorLog->errors.clear();
        for (int visit = 0; visit < 2; ++visit) {
            HistoryScreenModel opened;
            ASSERT_TRUE(test::waitUntil([&] { return opened.loaded() && opened.bloc().isIdle(); }));
        }
        click(QStringLiteral("historyFilter1"));
        click(QStringLiteral("historyFilter0"));
        chooseSortFromTheSheet(QStringLiteral("historySort2"));
        chooseSortFromTheSheet(QStringLiteral("historySort0"));
        click(QStringLiteral("historySearchAction"));
        item(QStringLiteral("historySearchField"))->forceActiveFocus();
        harness.typeText(QStringLiteral("a"));
        idle();
        click(QStringLiteral("historySearchCancel"));
        HistoryScreenModel reopened;
        ASSERT_TRUE(test::waitUntil([&] { return reopened.loaded() && reopened.bloc().isIdle(); }));

        EXPECT_EQ(errorLog->errors.size(), 1) << errorLog->errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(errorLog->errors.value(0).contains(QString::fromLatin1(c.damagedKey)));
        // The damaged record stays out in both cases; the barcode is listed without its product.
        EXPECT_EQ(reopened.recordCount(), 3);
    }
}

// A row slid open offers its actions to Tab as well, each outlined in a colour apart from its
// fill; Enter or Space takes the one outlined.
TEST_F(HistoryScreenTest, TheActionsOfARowSlidOpenAreStopsOfTab) {
    fill();
    ASSERT_TRUE(showScreen());
    swipe(row(0), 0.5);
    ASSERT_TRUE(row(0)->property("isOpen").toBool());
    ASSERT_TRUE(tabOnto(QStringLiteral("historyActionLike")));
    // Drawn on the action's fill, which is the theme's primary colour, the outline stands out from it.
    QQuickItem* like = item(QStringLiteral("historyActionLike"));
    auto* outline = like->findChild<QQuickItem*>(QStringLiteral("keyTapFocus"));
    ASSERT_NE(outline, nullptr);
    auto* border = outline->property("border").value<QObject*>();
    ASSERT_NE(border, nullptr);
    EXPECT_NE(border->property("color").value<QColor>(), like->property("color").value<QColor>());
    press(Qt::Key_Space);
    EXPECT_TRUE(test::waitUntil([&] { return row(0)->property("favorite").toBool(); }));
    ASSERT_TRUE(test::waitUntil([&] { return !row(0)->property("isOpen").toBool(); }));

    swipe(row(0), 0.5);
    ASSERT_TRUE(row(0)->property("isOpen").toBool());
    ASSERT_TRUE(tabOnto(QStringLiteral("historyActionDelete")));
    press(Qt::Key_Return);
    answerDelete(false);
    EXPECT_EQ(rows(), 3);
}

TEST_F(HistoryScreenTest, TheOptionsSheetOfARowLogsItsChoicesAndDeletesOnConfirmation) {
    fill();
    ASSERT_TRUE(showScreen());
    auto* chevron = harness.find<QQuickItem>(QStringLiteral("codeBoxDetails"));
    ASSERT_NE(chevron, nullptr);
    harness.click(chevron);
    auto* sheetItem = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
    ASSERT_TRUE(test::waitUntil([&] { return sheetItem && sheetItem->property("opened").toBool(); }));
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, QPoint(195, 100));
    EXPECT_TRUE(test::waitUntil([&] {
        return lastParameters(QStringLiteral("select_side_menu_history_option")).value(QStringLiteral("history_side_menu_selected_option")) ==
               Value(QStringLiteral("Close menu"));
    }));
    idle();

    harness.click(harness.find<QQuickItem>(QStringLiteral("codeBoxDetails")));
    sheetItem = harness.find<QObject>(QStringLiteral("codeOptionsSheet"));
    ASSERT_TRUE(test::waitUntil([&] { return sheetItem && sheetItem->property("opened").toBool(); }));
    click(QStringLiteral("codeOptionsDelete"));
    EXPECT_EQ(lastParameters(QStringLiteral("select_side_menu_history_option")).value(QStringLiteral("history_side_menu_selected_option")),
              Value(QStringLiteral("Delete")));
    auto* dialog = harness.find<QObject>(QStringLiteral("codeOptionsDeleteDialog"));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
    auto* title = dialog->findChild<QQuickItem*>(QStringLiteral("dialogTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Delete code permanently from History?"));
    click(QStringLiteral("codeOptionsDeleteYes"));
    idle();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Code deleted from History"));
}

// A folder where the scan store's file belongs keeps that store from opening; the run says so once.
TEST_F(HistoryScreenTest, AStoreThatCannotBeOpenedLeavesThePageWithTheOtherStoresRecordsAndSaysSoOnceARun) {
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("store/ScanRecord.sqlite"))));
    create(text(QStringLiteral("c-kept"), QStringLiteral("kept"), day1));
    ASSERT_TRUE(showScreen());
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(rowTitle(0), QStringLiteral("kept"));
    EXPECT_TRUE(row(0)->isVisible());
    for (const QString& name :
         {QStringLiteral("historyLeading"), QStringLiteral("historySearchAction"), QStringLiteral("historyFilter2")})
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(name))) << name.toStdString();
    EXPECT_TRUE(ToastPresenter::instance().shown());
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Something wrong happened"));
    // The page says so for as long as it lists what it could read.
    const auto saysSomeAreMissing = [this] {
        auto* notice = harness.find<QQuickItem>(QStringLiteral("historyUnreadText"));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), notice));
        return notice && notice->isVisible() &&
               notice->property("text").toString() == QStringLiteral("Some records could not be read.");
    };
    EXPECT_TRUE(saysSomeAreMissing());
    saveScreenshots(QStringLiteral("history_store_unavailable"));

    ToastPresenter::instance().dismiss();
    click(QStringLiteral("historyFilter2"));
    EXPECT_EQ(rows(), 1);
    EXPECT_FALSE(ToastPresenter::instance().shown());

    // Later visits of the history, each a new screen, neither toast it nor report it again; each
    // page still says that records are missing.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(showScreen());
        EXPECT_EQ(rows(), 1);
        EXPECT_TRUE(row(0)->isVisible());
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(QStringLiteral("historyFilter2"))));
        EXPECT_FALSE(ToastPresenter::instance().shown());
        EXPECT_TRUE(saysSomeAreMissing());
    }
    EXPECT_EQ(errorLog->errors.size(), 1);
}

// A run that starts on a full disk cannot open the stores (their journal cannot be made): the
// page says there is no room, never that the history is empty, and a later visit with space back
// opens them and shows the records, without a restart.
TEST_F(HistoryScreenTest, StoresThatCannotBeOpenedOnAFullDiskAreNeverShownEmptyAndOpenOnALaterVisit) {
    {
        // An earlier run left records and closed its stores; this run opens them at the first visit.
        const test::RecordStore earlier{folder.path()};
        for (int i = 0; i < 8; ++i)
            test::waitFor(earlier.scans->save(text(QStringLiteral("s-%1").arg(i), QStringLiteral("record %1").arg(i), day1)));
    }
    {
        // Room for the screen's own file, none for the stores' shared-memory index.
        const test::FileSizeLimit full(4096);
        ASSERT_TRUE(full.isActive());
        ASSERT_TRUE(showScreen());
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(model()->property("emptyStateType").toString(), QStringLiteral("noRoom"));
        auto* title = item(QStringLiteral("historyEmptyTitle"));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), title));
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("Something wrong happened"));
        auto* why = item(QStringLiteral("historyEmptyText"));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), why));
        EXPECT_EQ(why->property("text").toString(), noRoomText);
        EXPECT_FALSE(item(QStringLiteral("historyEmptyPicture"))->isVisible());
        EXPECT_FALSE(item(QStringLiteral("historyEmptyScan"))->isVisible());
        // Nothing is listed: the page says it as a whole, not as a note over a list.
        EXPECT_FALSE(item(QStringLiteral("historyUnreadText"))->isVisible());
    }
    saveScreenshots(QStringLiteral("history_unreadable"));
    ASSERT_TRUE(showScreen());
    EXPECT_EQ(rows(), 8);
    EXPECT_TRUE(row(0)->isVisible());
    EXPECT_EQ(rowTitle(0), QStringLiteral("record 0"));
    EXPECT_FALSE(item(QStringLiteral("historyEmptyState"))->isVisible());
}

// The first visit of the history after codes were scanned, on a disk that has filled up since: the
// store of created codes, never made before, cannot be made now. The scans are listed, and the
// page says that the disk has no room, not that records could not be read; with room back, a
// later visit lists both stores.
TEST_F(HistoryScreenTest, AStoreFirstMadeOnAFullDiskIsSaidToLackRoomOverTheOtherStoresRecords) {
    scan(text(QStringLiteral("s-kept"), QStringLiteral("kept"), day1));
    ASSERT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("store/CreateRecord.sqlite"))));
    {
        // Room for the screen's own file, none for a new store.
        const test::FileSizeLimit full(4096);
        ASSERT_TRUE(full.isActive());
        ASSERT_TRUE(showScreen());
        ASSERT_EQ(rows(), 1);
        EXPECT_EQ(rowTitle(0), QStringLiteral("kept"));
        auto* notice = item(QStringLiteral("historyUnreadText"));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), notice));
        EXPECT_EQ(notice->property("text").toString(), noRoomText);
    }
    saveScreenshots(QStringLiteral("history_no_room"));

    create(text(QStringLiteral("c-new"), QStringLiteral("new"), day2));
    ASSERT_TRUE(showScreen());
    EXPECT_EQ(rows(), 2);
    EXPECT_FALSE(item(QStringLiteral("historyUnreadText"))->isVisible());
}

// Link titles write "/" as the big solidus, which comes from another font than the theme's: a link
// row's title keeps the size and the line height of every other row's.
TEST_F(HistoryScreenTest, ALinkTitleKeepsTheLineHeightOfTheOtherRows) {
    scan(std::make_shared<UrlCode>(test::historyCommon(QStringLiteral("s-link"), day2),
                                   UrlCode::Fields{QStringLiteral("https://example.com/hello?x=1")}));
    scan(text(QStringLiteral("s-text"), QStringLiteral("example.com hello"), day1));
    ASSERT_TRUE(showScreen());
    ASSERT_EQ(rows(), 2);
    auto* link = row(0)->findChild<QQuickItem*>(QStringLiteral("codeBoxTitle"));
    auto* plain = row(1)->findChild<QQuickItem*>(QStringLiteral("codeBoxTitle"));
    ASSERT_TRUE(link && plain);
    EXPECT_TRUE(link->property("text").toString().contains(QChar(0x29F8)));
    EXPECT_EQ(link->height(), plain->height());
    EXPECT_EQ(link->property("contentHeight").toReal(), plain->property("contentHeight").toReal());
    EXPECT_EQ(link->mapToItem(row(0), QPointF()).y(), plain->mapToItem(row(1), QPointF()).y());
    saveScreenshots(QStringLiteral("history_links"));
}

TEST_F(HistoryScreenTest, ARowOpensItsResultAndReloadsOnReturn) {
    fill();
    ASSERT_TRUE(showScreen());
    click(QStringLiteral("historyRow1"));
    ASSERT_TRUE(test::waitUntil([] { return AppRouter::instance().location() == QStringLiteral("/code-result"); }));
    EXPECT_EQ(lastParameters(QStringLiteral("open_code_from_history")).value(QStringLiteral("origin")),
              Value(QStringLiteral("Created")));
    EXPECT_TRUE(ads->calls().contains(QStringLiteral("loadAd interstitial created_history")));
    AppRouter::instance().pop();
    EXPECT_TRUE(test::waitUntil([this] { return eventNames().contains(QStringLiteral("exit_screen_results")); }));
}

TEST_F(HistoryScreenTest, ABarcodeWithoutProductShowsTheProductLoaderAndThenItsResultEvenWhenOffline) {
    scan(std::make_shared<Barcode>(test::historyCommon(QStringLiteral("s-bare"), day1, false, EncodingType::barcode),
                                   BarcodeType::ean13, QStringLiteral("4006381333931")));
    lookup->answer = [](std::shared_ptr<const Barcode>) -> std::shared_ptr<const Barcode> {
        throw RestFunctionsException(QStringLiteral("17020"), QStringLiteral("offline"));
    };
    ASSERT_TRUE(showScreen());
    EXPECT_EQ(loadersWhileOpeningTheFirstRow().value(0), QStringLiteral("product"));
    EXPECT_EQ(lookup->calls, 1);
    EXPECT_TRUE(errorLog->errors.isEmpty());
    EXPECT_TRUE(ads->calls().contains(QStringLiteral("loadAd interstitial scanned_history")));
    AppRouter::instance().pop();
}

TEST_F(HistoryScreenTest, TappingTheListClosesTheOpenSwipePane) {
    fill();
    ASSERT_TRUE(showScreen());
    swipe(row(0), 0.5);
    ASSERT_TRUE(row(0)->property("isOpen").toBool());
    // Below the last row: the list itself.
    QQuickItem* list = item(QStringLiteral("historyList"));
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier,
                      list->mapToScene(QPointF(list->width() / 2, list->height() - 40)).toPoint());
    EXPECT_TRUE(test::waitUntil([&] { return !row(0)->property("isOpen").toBool(); }));
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/history"));
}

// Each picture is decoded to the row's box, however large it is stored.
TEST_F(HistoryScreenTest, AScannedProductShowsItsStoredPictureAndWithoutOneItsCodeImage) {
    scan(test::barcode(QStringLiteral("s-pictured"), test::foodProduct(QStringLiteral("s-pictured"))));
    scan(test::barcode(QStringLiteral("s-unpictured"), test::foodProduct(QStringLiteral("s-unpictured"))));
    const QColor productRed(0xE5, 0x39, 0x35);
    PrivateFiles::write(RecordImagePaths::productImage(store.io->path(), Uuid(QStringLiteral("s-pictured"))),
                        test::largePng({5600, 5600}, productRed));
    ASSERT_TRUE(showScreen());

    // The colour drawn in the middle of the record's picture box, once its picture has loaded.
    const auto drawnColour = [&](const QString& id) -> std::optional<QColor> {
        for (int index = 0; index < rows(); ++index) {
            QQuickItem* box = row(index);
            if (!box || !box->property("imageSource").toUrl().toString().contains(id))
                continue;
            auto* pictureBox = box->findChild<QQuickItem*>(QStringLiteral("codeBoxImage"));
            const QList<QQuickItem*> pictures = pictureBox->childItems();
            if (std::none_of(pictures.begin(), pictures.end(), [](QQuickItem* picture) {
                    return picture->isVisible() && picture->property("status").toInt() == 1;
                }))
                return std::nullopt;
            test::settle();
            return harness.window()->grabWindow().pixelColor(pictureBox->mapToScene(QPointF(16, 16)).toPoint());
        }
        return std::nullopt;
    };
    // Its 31 megapixels are read before they are scaled down: far longer than a small picture takes
    // on a busy machine.
    EXPECT_TRUE(test::waitUntil([&] { return drawnColour(QStringLiteral("s-pictured")) == productRed; },
                                std::chrono::seconds(30)));
    std::optional<QColor> codeImage;
    EXPECT_TRUE(test::waitUntil([&] { return (codeImage = drawnColour(QStringLiteral("s-unpictured"))).has_value(); }));
    EXPECT_NE(codeImage, productRed);
    EXPECT_TRUE(test::recordPicturesDecodedToTheirSize(harness.window()));
    saveScreenshots(QStringLiteral("product_pictures"));
}

// A stored picture that cannot be shown gives the row its type's icon, as a row without a picture
// file has; a row whose picture is shown has none.
TEST_F(HistoryScreenTest, ARowWhoseStoredPictureCannotBeShownShowsItsTypesIcon) {
    scan(test::barcode(QStringLiteral("s-cut"), test::foodProduct(QStringLiteral("s-cut"))));
    scan(text(QStringLiteral("s-garbled"), QStringLiteral("garbled"), day2));
    scan(text(QStringLiteral("s-fine"), QStringLiteral("fine"), day3));
    PrivateFiles::write(RecordImagePaths::productImage(store.io->path(), Uuid(QStringLiteral("s-cut"))),
                        test::largePng({400, 400}, Qt::darkCyan).left(100));
    PrivateFiles::write(RecordImagePaths::codeImage(store.io->path(), Uuid(QStringLiteral("s-garbled"))),
                        QByteArray(12, '\x08'));
    ASSERT_TRUE(showScreen());
    ASSERT_EQ(rows(), 3);

    const auto placeholderShown = [&](const QString& id) -> std::optional<bool> {
        for (int index = 0; index < rows(); ++index) {
            QQuickItem* box = row(index);
            if (!box || !box->property("imageSource").toUrl().toString().contains(id))
                continue;
            auto* picture = box->findChild<QQuickItem*>(QStringLiteral("codeBoxStoredImage"));
            if (picture->property("status").toInt() != 1)  // Image.Ready
                return std::nullopt;
            return box->findChild<QQuickItem*>(QStringLiteral("codeBoxPlaceholder"))->isVisible();
        }
        return std::nullopt;
    };
    EXPECT_TRUE(test::waitUntil([&] { return placeholderShown(QStringLiteral("s-cut")) == true; }));
    EXPECT_TRUE(test::waitUntil([&] { return placeholderShown(QStringLiteral("s-garbled")) == true; }));
    EXPECT_TRUE(test::waitUntil([&] { return placeholderShown(QStringLiteral("s-fine")) == false; }));
    EXPECT_TRUE(harness.errors().isEmpty()) << harness.errors().join('\n').toStdString();
    saveScreenshots(QStringLiteral("history_picture_placeholders"));
}

TEST_F(HistoryScreenTest, ACreatedBarcodeOpensAtOnceWithoutAProductLookup) {
    create(std::make_shared<Barcode>(test::historyCommon(QStringLiteral("c-bar"), day1, false, EncodingType::barcode),
                                     BarcodeType::ean13, QStringLiteral("4006381333931")));
    ASSERT_TRUE(showScreen());
    EXPECT_FALSE(loadersWhileOpeningTheFirstRow().contains(QStringLiteral("product")));
    EXPECT_EQ(lookup->calls, 0);
    EXPECT_TRUE(errorLog->errors.isEmpty());
    EXPECT_TRUE(ads->calls().contains(QStringLiteral("loadAd interstitial created_history")));
    AppRouter::instance().pop();
}

}  // namespace
