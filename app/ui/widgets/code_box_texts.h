#pragma once

#include "core/time/date_time.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// The texts of a history row (`CommonCodeBox`): its title, its date and its label.
class CodeBoxTexts : public QObject {
    Q_OBJECT

public:
    // Every hyphen becomes a non-breaking one, so that a title never breaks there.
    Q_INVOKABLE static QString title(const QString& title);
    // The date in the current locale, measured against the app's clock.
    Q_INVOKABLE static QString date(const QDateTime& date);
    // "Created" for created records, "Scanned" for the others.
    Q_INVOKABLE static QString label(bool created);

    // More than a year ago: the year; more than a day ago: month and day; else hour and minute.
    static QString formatDate(const DateTime& date, const DateTime& now, const QString& localeName);
};
