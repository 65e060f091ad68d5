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
    static void collect(QQuickItem* parent, QStringList& texts) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName().startsWith(QLatin1String("lotteryTableHeading_")) && child->isVisible())
                texts.append(child->property("text").toString());
            collect(child, texts);
        }
    }
    void chooseGame(int index) {
        click(QStringLiteral("dropdownSelected"));
        // The list opens in 150 ms.
        QTest::qWait(250);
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
    saveScreenshots(QStringLiteral("prizes_odds_mega_millions"));

    chooseGame(1);
    EXPECT_EQ(headings(QStringLiteral("lotteryMultiplierTable")), (QStringList{"Match", "X2", "X3", "X4", "X5", "X10*"}));
    EXPECT_EQ(textOf(QStringLiteral("lotteryMultiplierTitle")), QStringLiteral("Power Play"));
    EXPECT_TRUE(textOf(QStringLiteral("lotteryPrizeFootnote")).startsWith(QStringLiteral("Overall odds of winning a prize is approximately 1 in 24.87.")));
    EXPECT_TRUE(textOf(QStringLiteral("lotteryMultiplierFootnote")).startsWith(QStringLiteral("All set prizes and Power Play prizes")));
    saveScreenshots(QStringLiteral("prizes_odds_powerball"));

    chooseGame(0);
    EXPECT_EQ(headings(QStringLiteral("lotteryMultiplierTable")).size(), 5);

    click(QStringLiteral("lotteryPrizesBack"));
    EXPECT_EQ(location(), QStringLiteral("/lottery-camera/lottery-result-screen"));
}

}  // namespace
