/*
 * Maps a ticket's game to its texts: a 0 or 1 position, a lowercase provider key, an analytics
 * name, a localized display text, a two-letter special-ball label, and the enum-style name that
 * LotteryTicket::toString prints.
 */
#include "domain/lottery/lottery_ticket_type.h"

#include "resources/l10n/s.h"

// Every text form tests for Mega Millions and takes the Powerball one for anything else.
namespace LotteryTicketTypes {

// Mega Millions takes position 0 and Powerball position 1.
int index(LotteryTicketType type) { return type == LotteryTicketType::megamillions ? 0 : 1; }

QString providerText(LotteryTicketType type) {
    return type == LotteryTicketType::megamillions ? QStringLiteral("megamillions") : QStringLiteral("powerball");
}

QString analyticsName(LotteryTicketType type) {
    return type == LotteryTicketType::megamillions ? QStringLiteral("Mega Millions") : QStringLiteral("Powerball");
}

QString displayText(LotteryTicketType type) {
    // Reads the string table that S::current() answers at each call, so the text follows the
    // language of that moment.
    const auto s = S::current();
    return type == LotteryTicketType::megamillions ? s->lotteryPlaceholderGame() : s->lotteryPlaceholderGame2();
}

QString specialBallLabel(LotteryTicketType type) {
    return type == LotteryTicketType::megamillions ? QStringLiteral("MB") : QStringLiteral("PB");
}

QString toString(LotteryTicketType type) {
    return type == LotteryTicketType::megamillions ? QStringLiteral("LotteryTicketType.megamillions")
                                                   : QStringLiteral("LotteryTicketType.powerball");
}

}  // namespace LotteryTicketTypes
