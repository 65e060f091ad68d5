#pragma once

#include "core/time/date_time.h"

#include <QList>
#include <QString>

// Reads the dates printed on one ticket line ("03/09/24", "SAT MAR09 24", "MAR 09 2024"), each
// as a local date at midnight. Two-digit years fall in the window from 80 years before the
// clock's today to 20 years after it.
QList<DateTime> readTicketDates(const QString& visualLine);
