/*
 * Formats the draw date and orders the date-picker wheels in the app's default locale.
 */
#include "ui/lottery/lottery_texts.h"

#include "core/time/skeleton_date_format.h"
#include "domain/creation/forms/form_date_text.h"
#include "resources/l10n/intl.h"

QString LotteryTexts::drawDate(const DateTime& date) {
    return SkeletonDateFormat::format(date, QStringLiteral("yMd"), Intl::defaultLocale());
}

QStringList LotteryTexts::drawDateWheels() {
    return FormDateText::wheels(DatePickerMode::date, Intl::defaultLocale());
}
