/*
 * Builds a calendar record from the summary as typed, start and end parsed as date and time in the
 * default locale, and description and link only when non-empty. Missing controls or an unreadable
 * date give no record.
 */
#include "ui/creation/forms/qr_calendar_form_view.h"

#include "domain/codes/calendar_code.h"
#include "ui/creation/forms/form_date_values.h"

std::shared_ptr<const CodeObject> QrCalendarFormView::buildFromModel() {
    const FormValue summary = value(QStringLiteral("summary"));
    const FormValue startText = value(QStringLiteral("startDate"));
    const FormValue endText = value(QStringLiteral("endDate"));
    if (summary.isAbsent() || startText.isAbsent() || endText.isAbsent())
        return nullptr;
    // Parsing runs after submit's validity check yet may still find no date, so both results are
    // checked before *start and *end.
    const std::optional<DateTime> start = FormDateValues::dateAndTime(startText.text());
    const std::optional<DateTime> end = FormDateValues::dateAndTime(endText.text());
    if (!start || !end)
        return nullptr;
    // Description and url use nonEmpty, so whitespace-only text is kept rather than dropped.
    return std::make_shared<CalendarCode>(newQrCommon(),
                                          CalendarCode::Fields{.summary = summary.text(),
                                                               .description = nonEmpty(QStringLiteral("description")),
                                                               .url = nonEmpty(QStringLiteral("url")),
                                                               .startDate = *start,
                                                               .endDate = *end});
}
