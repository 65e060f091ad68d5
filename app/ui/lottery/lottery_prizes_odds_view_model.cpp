/*
 * Supplies the prizes-and-odds page. It offers a fixed two-entry game picker, the footnotes and
 * multiplier title for the chosen game, and the header and rows of either table from
 * PrizesMultipliersTable. The chosen game lives in game_, and chooseGame emits gameChanged only
 * when the game actually changes. back pops the page.
 */
#include "ui/lottery/lottery_prizes_odds_view_model.h"

#include "application/lottery/prizes_multipliers_table.h"
#include "resources/l10n/s.h"
#include "ui/shell/app_router.h"

QVariantList LotteryPrizesOddsViewModel::games() const {
    // The picker's values are what chooseGame receives, where 1 maps to Powerball and anything
    // else to Megamillions.
    return {
        QVariantMap{{QStringLiteral("value"), 0}, {QStringLiteral("label"), S::current()->lotteryPlaceholderGame()},
                    {QStringLiteral("icon"), QStringLiteral("glyphs/e833")}},
        QVariantMap{{QStringLiteral("value"), 1}, {QStringLiteral("label"), S::current()->lotteryPlaceholderGame2()},
                    {QStringLiteral("icon"), QStringLiteral("glyphs/e838")}},
    };
}

QString LotteryPrizesOddsViewModel::prizeFootnote() const {
    return game_ == LotteryTicketType::megamillions ? S::current()->lotteryPrizeMegaDisclaimer()
                                                    : S::current()->lotteryPrizePowerDisclaimer();
}

QString LotteryPrizesOddsViewModel::multiplierTitle() const {
    return game_ == LotteryTicketType::megamillions ? S::current()->lotteryTitleMega() : S::current()->lotteryTitlePower();
}

QString LotteryPrizesOddsViewModel::multiplierFootnote() const {
    return game_ == LotteryTicketType::megamillions ? S::current()->lotteryMegaDisclaimer()
                                                    : S::current()->lotteryPowerDisclaimer();
}

QVariantList LotteryPrizesOddsViewModel::header(bool multipliers) const {
    QVariantList cells;
    // The flag picks the multipliers or prizes table. A heading without a second line gets an
    // empty string, so every cell map has both keys.
    for (const PrizeTableHeading& heading : PrizesMultipliersTable::getHeaderData(game_, multipliers)) {
        cells.append(QVariantMap{{QStringLiteral("heading"), heading.heading},
                                 {QStringLiteral("secondLine"), heading.secondLine.value_or(QString())}});
    }
    return cells;
}

QVariantList LotteryPrizesOddsViewModel::rows(bool multipliers) const {
    QVariantList list;
    for (const QStringList& row : PrizesMultipliersTable::getTableData(game_, multipliers))
        list.append(QVariant(row));
    return list;
}

void LotteryPrizesOddsViewModel::chooseGame(int value) {
    // Any value other than 1, including out-of-range ones, selects Megamillions.
    const LotteryTicketType chosen = value == 1 ? LotteryTicketType::powerball : LotteryTicketType::megamillions;
    // Choosing the game already shown emits nothing, so bindings are not refreshed for no change.
    if (chosen == game_)
        return;
    game_ = chosen;
    Q_EMIT gameChanged();
}

void LotteryPrizesOddsViewModel::back() {
    AppRouter::instance().pop();
}
