#pragma once

#include <QDateTime>
#include <QString>

#include <compare>

// A point in time with millisecond precision that remembers whether it is read in UTC or in the
// device's local time zone; both the instant and that flag take part in equality.
class DateTime {
public:
    DateTime() = default;

    static DateTime fromMillisecondsSinceEpoch(qint64 milliseconds, bool isUtc = false);
    static DateTime local(int year, int month = 1, int day = 1, int hour = 0, int minute = 0, int second = 0,
                          int millisecond = 0);
    static DateTime utc(int year, int month = 1, int day = 1, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static DateTime fromQDateTime(const QDateTime& value);

    qint64 millisecondsSinceEpoch() const { return milliseconds_; }
    bool isUtc() const { return utc_; }

    DateTime toUtc() const { return fromMillisecondsSinceEpoch(milliseconds_, true); }
    DateTime toLocal() const { return fromMillisecondsSinceEpoch(milliseconds_, false); }
    DateTime addMilliseconds(qint64 milliseconds) const { return fromMillisecondsSinceEpoch(milliseconds_ + milliseconds, utc_); }
    QDateTime toQDateTime() const;

    // Calendar fields as read in this value's own zone (UTC or local).
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int weekday() const;  // 1 = Monday … 7 = Sunday

    // "2024-03-05T14:07:09.000" for local values, with a trailing "Z" for UTC values.
    QString toIso8601String() const;

    // Formats with an ICU date pattern (such as "yyyyMMdd'T'HHmmss") in the given locale,
    // in this value's own zone.
    QString format(const QString& pattern, const QString& localeName = QStringLiteral("en_US")) const;

    bool isAtSameMomentAs(const DateTime& other) const { return milliseconds_ == other.milliseconds_; }
    bool operator==(const DateTime& other) const = default;
    // Orders by instant only.
    std::strong_ordering compareInstant(const DateTime& other) const { return milliseconds_ <=> other.milliseconds_; }

private:
    DateTime(qint64 milliseconds, bool isUtc) : milliseconds_(milliseconds), utc_(isUtc) {}

    qint64 milliseconds_ = 0;
    bool utc_ = false;
};
