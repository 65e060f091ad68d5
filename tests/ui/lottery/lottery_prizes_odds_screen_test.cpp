/*
 * Tests the prizes and odds screen and its game drop-down. The fixture helpers collect visible
 * table headings, read the glyph an icon shows once it is ready, and open the game list, waiting
 * until it has fully unfolded. The test opens the screen for the default game and checks its
 * tables, footnote and icons. It then switches to game 1, whose multiplier table gains an X10*
 * column, and back to game 0. Finally the back button must return to the result screen route.
 */
#include "lottery_screen_fixture.h"

namespace {

class LotteryPrizesOddsScreenTest : public test::LotteryScreenFixture {
protected:
    // The header texts of the table, in column order.
    QStringList headings(const QString& tableName) const {
        QStringList texts;
        collect(item(tableName), texts);
        return texts;
    }
    // Walks the tree depth first in childItems order, so headings come out in column order. A
    // hidden heading is skipped, but its children are still searched.
    static void collect(QQuickItem* parent, QStringList& texts) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName().startsWith(QLatin1String("lotteryTableHeading_")) && child->isVisible())
                texts.append(child->property("text").toString());
            collect(child, texts);
        }
    }
    // The glyph an icon of the drop-down draws, when it is shown and loaded.
    QString glyph(const QString& name) const {
        auto* icon = item(name);
        // Returns an empty string while the icon is missing, hidden, zero wide or has a status
        // other than 1. This lets waitUntil callers poll until every condition holds.
        if (!icon || !icon->isVisible() || icon->width() <= 0 || icon->property("status").toInt() != 1)
            return QString();
        return icon->property("name").toString();
    }
    // Opens the games' list and waits until it has unfolded whole.
    ::testing::AssertionResult openGames() {
        click(QStringLiteral("dropdownSelected"));
        const bool open = test::waitUntil([&] {
            QQuickItem* list = item(QStringLiteral("dropdownList"));
            const QList<QQuickItem*> children = list ? list->childItems() : QList<QQuickItem*>();
            // The list counts as open only once it exists, has children, and its nonzero height
            // equals its first child's implicit height. A height that is still growing fails the
            // check.
            return !children.isEmpty() && list->height() > 0 && list->height() == children.first()->implicitHeight();
        });
        // Returns an AssertionResult so that ASSERT_TRUE in callers prints the reason.
        return open ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the games' list did not open";
    }
    void chooseGame(int index) {
        // An ASSERT inside a void helper returns only from chooseGame. The calling test keeps
        // running after a failure.
        ASSERT_TRUE(openGames());
        click(QStringLiteral("dropdownItem%1").arg(index));
    }
};

TEST_F(LotteryPrizesOddsScreenTest, SwitchingTheGameSwitchesTablesFootnotesAndTheTenTimesColumn) {
    AppRouter::instance().go(QStringLiteral("/lottery-camera"));
    ASSERT_TRUE(show(QStringLiteral("/lottery-camera/lottery-result-screen/lottery-prizes-odds"), true));
    EXPECT_EQ(headings(QStringLiteral("lotteryPrizeTable")), (QStringList{"Match", "Prize", "Odds 1 in"}));
    EXPECT_EQ(headings(QStringLiteral("lotteryMultiplierTable")), (QStringList{"Match", "X2", "X3", "X4", "X5"}));
    EXPECT_EQ(textOf(QStringLiteral("lotteryMultiplierTitle")), QStringLiteral("Megaplier®"));
    EXPECT_TRUE(textOf(QStringLiteral("lotteryPrizeFootnote")).startsWith(QStringLiteral("Overall odds of winning a prize is approximately 1 in 24.")));
    EXPECT_EQ(glyph(QStringLiteral("dropdownSelectedIcon")), QStringLiteral("glyphs/e833"));
    saveScreenshots(QStringLiteral("prizes_odds_mega_millions"));
    ASSERT_TRUE(openGames());
    // Each item's icon may not be ready at once, so its glyph is polled rather than read once.
    EXPECT_TRUE(test::waitUntil([&] { return glyph(QStringLiteral("dropdownItemIcon0")) == QStringLiteral("glyphs/e833"); }));
    EXPECT_TRUE(test::waitUntil([&] { return glyph(QStringLiteral("dropdownItemIcon1")) == QStringLiteral("glyphs/e838"); }));
    saveScreenshots(QStringLiteral("prizes_odds_games"));
    // Clicks the selected field again while the list is still open. chooseGame then clicks it
    // itself and waits for the list to unfold.
    click(QStringLiteral("dropdownSelected"));

    chooseGame(1);
    EXPECT_EQ(headings(QStringLiteral("lotteryMultiplierTable")), (QStringList{"Match", "X2", "X3", "X4", "X5", "X10*"}));
    EXPECT_EQ(textOf(QStringLiteral("lotteryMultiplierTitle")), QStringLiteral("Power Play"));
    EXPECT_EQ(glyph(QStringLiteral("dropdownSelectedIcon")), QStringLiteral("glyphs/e838"));
    EXPECT_TRUE(textOf(QStringLiteral("lotteryPrizeFootnote")).startsWith(QStringLiteral("Overall odds of winning a prize is approximately 1 in 24.87.")));
    EXPECT_TRUE(textOf(QStringLiteral("lotteryMultiplierFootnote")).startsWith(QStringLiteral("All set prizes and Power Play prizes")));
    saveScreenshots(QStringLiteral("prizes_odds_powerball"));

    chooseGame(0);
    // Back on game 0 the X10* column is gone, leaving the five headings checked earlier.
    EXPECT_EQ(headings(QStringLiteral("lotteryMultiplierTable")).size(), 5);

    click(QStringLiteral("lotteryPrizesBack"));
    EXPECT_EQ(location(), QStringLiteral("/lottery-camera/lottery-result-screen"));
}

}  // namespace
