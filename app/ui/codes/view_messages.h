#pragma once

#include "core/time/date_time.h"
#include "resources/l10n/s.h"
#include "ui/codes/view_bidimensional_code_field.h"

#include <memory>
#include <optional>

// What the view records of several types share: the messages of the current locale, taken from
// the build's context, and the rows that more than one type shows.
namespace ViewMessages {
std::shared_ptr<S> current();

// Whether a list is present and not empty.
bool hasEntries(const std::optional<QStringList>& list);

ViewBidimensionalCodeField phoneNumberRow(const S& s, const QString& phoneNumber);
ViewBidimensionalCodeField usernameRow(const S& s, const QString& username);
// The date, in the current locale's numeric form.
QString date(const DateTime& value);
// The date, a comma and a blank, and the hour and minute in the locale's 12- or 24-hour form.
QString dateAndTime(const DateTime& value);
}  // namespace ViewMessages
