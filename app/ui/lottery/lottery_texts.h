#pragma once

#include <QString>

class DateTime;

// The texts the lottery screens build from a ticket, in the current locale.
namespace LotteryTexts {
// The draw date in the locale's short numeric form (skeleton "yMd").
QString drawDate(const DateTime& date);
}  // namespace LotteryTexts
