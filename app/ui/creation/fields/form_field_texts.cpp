/*
 * Answers the QML fields' questions by passing them to the domain rules. Date modes from QML
 * become `DatePickerMode`, and dates are written and read in Intl's default locale on each call.
 * Phone questions go to `CountryListModel` and `PhoneCharacters`. The only state it holds is the
 * device country.
 */
#include "ui/creation/fields/form_field_texts.h"

#include "core/time/clock.h"
#include "domain/creation/forms/form_date_text.h"
#include "domain/creation/forms/form_validators.h"
#include "domain/creation/forms/phone_characters.h"
#include "resources/l10n/intl.h"
#include "ui/creation/fields/country_list_model.h"

namespace {

// Any value other than `Time`, `DateAndTime` and `MonthAndYear` maps to the date mode, including
// `Date` and unknown numbers.
DatePickerMode pickerMode(int mode) {
    switch (mode) {
    case FormFieldTexts::Time:
        return DatePickerMode::time;
    case FormFieldTexts::DateAndTime:
        return DatePickerMode::dateAndTime;
    case FormFieldTexts::MonthAndYear:
        return DatePickerMode::monthAndYear;
    default:
        return DatePickerMode::date;
    }
}

}  // namespace

FormFieldTexts::FormFieldTexts(DeviceCountry deviceCountry, QObject* parent)
    : QObject(parent), deviceCountry_(std::move(deviceCountry)) {}

QString FormFieldTexts::counter(const QString& text, int limit) const {
    // For example, "abc" with a limit of 10 gives "3/10".
    return QStringLiteral("%1/%2").arg(FormValidators::textLength(text)).arg(limit);
}

QString FormFieldTexts::dateText(const QDateTime& value, int mode) const {
    if (!value.isValid())
        return {};
    // The value is converted to local time and rebuilt from its date, hour and minute, so seconds
    // are dropped before formatting.
    const QDateTime local = value.toLocalTime();
    const DateTime wallClock = DateTime::local(local.date().year(), local.date().month(), local.date().day(),
                                               local.time().hour(), local.time().minute());
    return FormDateText::format(wallClock, pickerMode(mode), Intl::defaultLocale());
}

QDateTime FormFieldTexts::dateFromText(const QString& text, int mode) const {
    const auto read = FormDateText::parse(text, pickerMode(mode), Intl::defaultLocale());
    // An empty or unreadable text gives an invalid `QDateTime`, which `dateText` turns back into
    // the empty text.
    return read ? read->toQDateTime() : QDateTime();
}

QStringList FormFieldTexts::dateWheels(int mode) const {
    return FormDateText::wheels(pickerMode(mode), Intl::defaultLocale());
}

QStringList FormFieldTexts::dayPeriods() const { return FormDateText::dayPeriods(Intl::defaultLocale()); }

bool FormFieldTexts::twoDigitHours() const { return FormDateText::twoDigitHours(Intl::defaultLocale()); }

QDateTime FormFieldTexts::now() const {
    const QDateTime current = Clock::current().now().toLocal().toQDateTime();
    // Seconds and milliseconds are cut off, so the result keeps only the date, hour and minute.
    return QDateTime(current.date(), QTime(current.time().hour(), current.time().minute()));
}

QString FormFieldTexts::deviceCountry() const { return deviceCountry_.country(); }

bool FormFieldTexts::phoneNumbersAvailable() const { return CountryListModel::available(); }

QString FormFieldTexts::callingCode(const QString& region) const { return CountryListModel::callingCodeText(region); }

QString FormFieldTexts::flagSource(const QString& region) const { return CountryListModel::flagSource(region); }

QString FormFieldTexts::writtenPhoneNumber(const QString& pasted) const { return PhoneCharacters::writtenNumber(pasted); }

bool FormFieldTexts::phoneNumberRefusesKey(const QString& keyText) const { return PhoneCharacters::refusesKey(keyText); }
