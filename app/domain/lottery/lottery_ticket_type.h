#pragma once

#include <QString>

// The supported games; the index goes on the wire.
enum class LotteryTicketType { megamillions, powerball };

namespace LotteryTicketTypes {
int index(LotteryTicketType type);
// The game's name for the backend: "megamillions" or "powerball".
QString providerText(LotteryTicketType type);
// "Mega Millions" or "Powerball", as analytics events name the game.
QString analyticsName(LotteryTicketType type);
// The game's display name in the current locale; needs a loaded locale (S::current()).
QString displayText(LotteryTicketType type);
// "MB" or "PB", the label before a row's special ball.
QString specialBallLabel(LotteryTicketType type);
// "LotteryTicketType.megamillions" or "LotteryTicketType.powerball".
QString toString(LotteryTicketType type);
}  // namespace LotteryTicketTypes
