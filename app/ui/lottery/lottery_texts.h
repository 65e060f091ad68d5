#pragma once

#include <QString>
#include <QStringList>

class DateTime;

// The texts the lottery screens build from a ticket, in the current locale.
namespace LotteryTexts {
// The draw date in the locale's short numeric form (skeleton "yMd").
QString drawDate(const DateTime& date);
// The date wheels "day", "month" and "year" in the order their fields stand in that form.
QStringList drawDateWheels();
}  // namespace LotteryTexts
