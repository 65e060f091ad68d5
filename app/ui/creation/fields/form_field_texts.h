#pragma once

#include "application/creation/forms/device_country.h"

#include <QObject>
#include <QString>
#include <QStringList>

// What the creation fields show that takes a rule: the character counter, dates written and read
// in the app's locale, the current time from the app's clock, the device's country and the
// characters a phone number takes.
class FormFieldTexts : public QObject {
    Q_OBJECT

public:
    // Date field modes as QML names them.
    enum Mode { Time, Date, DateAndTime, MonthAndYear };
    Q_ENUM(Mode)

    explicit FormFieldTexts(DeviceCountry deviceCountry, QObject* parent = nullptr);

    // The length of the text as its limit counts it (code points, so that a count within the limit
    // never stands beside the limit's message), "/", the limit.
    Q_INVOKABLE QString counter(const QString& text, int limit) const;
    // The date as the field writes it into its control, in the current locale.
    Q_INVOKABLE QString dateText(const QDateTime& value, int mode) const;
    // The date the text holds, or an invalid date for the empty text or an unreadable one.
    Q_INVOKABLE QDateTime dateFromText(const QString& text, int mode) const;
    // The date picker's wheels in the order of the text the field shows ("month", "day", "year",
    // "hour", "minute", "period") and the names of the day's halves for a 12-hour clock.
    Q_INVOKABLE QStringList dateWheels(int mode) const;
    Q_INVOKABLE QStringList dayPeriods() const;
    Q_INVOKABLE bool twoDigitHours() const;
    // The current local time from the app's clock, to the minute.
    Q_INVOKABLE QDateTime now() const;
    Q_INVOKABLE QString deviceCountry() const;
    // Whether phone numbers can be read: without their library the phone field says so.
    Q_INVOKABLE bool phoneNumbersAvailable() const;
    // "+44" for "GB"; the flag image of a region, or the empty text when it has none.
    Q_INVOKABLE QString callingCode(const QString& region) const;
    Q_INVOKABLE QString flagSource(const QString& region) const;
    // A phone number written as text (PhoneCharacters): what it keeps of a paste, and whether it
    // refuses a key's text.
    Q_INVOKABLE QString writtenPhoneNumber(const QString& pasted) const;
    Q_INVOKABLE bool phoneNumberRefusesKey(const QString& keyText) const;

private:
    DeviceCountry deviceCountry_;
};
