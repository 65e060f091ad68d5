/*
 * Reads date-control text back through FormDateText in the default locale, with time for calendar
 * events and date only for birthdays, and gives an empty optional when parsing finds no date.
 */
#include "ui/creation/forms/form_date_values.h"

#include "domain/creation/forms/date_picker_mode.h"
#include "domain/creation/forms/form_date_text.h"
#include "resources/l10n/intl.h"

std::optional<DateTime> FormDateValues::dateAndTime(const QString& text) {
    return FormDateText::parse(text, DatePickerMode::dateAndTime, Intl::defaultLocale());
}

std::optional<DateTime> FormDateValues::date(const QString& text) {
    return FormDateText::parse(text, DatePickerMode::date, Intl::defaultLocale());
}
