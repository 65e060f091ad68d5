/*
 * Builds the view record of a calendar event and sets how the UI reacts to the outcome of adding
 * it. Rows come in a fixed order: summary, description, URL, start, end, location, organizer,
 * attendees. Start and end are always shown; each of the others only when present. Success shows a
 * toast, denied permission opens the calendar settings dialog, and any error shows a
 * feature-unavailable toast.
 */
#include "ui/codes/view_calendar_code.h"

#include "domain/codes/calendar_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewCalendarCode> ViewCalendarCode::fromCalendarCode(
    const std::shared_ptr<const CalendarCode>& code, CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    std::vector<ViewBidimensionalCodeField> fields;
    // An empty summary gets no row, but it still becomes the subtitle when there is no custom
    // title.
    if (!code->summary().isEmpty())
        fields.push_back({s->qrCreationSummaryLabel(), {code->summary()}, false, true, FieldItemType::text});
    if (code->description())
        fields.push_back({s->qrCreationDescriptionLabel(), {*code->description()}, false, true, FieldItemType::text});
    // The URL row is typed as url and is copyable, as the location row is; every other row is
    // plain text and cannot be copied.
    if (code->url())
        fields.push_back({s->qrCreationUrlLabel(), {*code->url()}, true, true, FieldItemType::url});
    // Zoned times are kept in UTC; the event is shown, as it is added, in the device's time.
    fields.push_back({s->qrCreationStartDateLabel(), {ViewMessages::dateAndTime(code->startDate().toLocal())}, false,
                      true, FieldItemType::text});
    fields.push_back({s->qrCreationEndDateLabel(), {ViewMessages::dateAndTime(code->endDate().toLocal())}, false, true,
                      FieldItemType::text});
    if (code->location())
        fields.push_back({s->qrCreationLocationLabel(), {*code->location()}, true, true, FieldItemType::text});
    if (code->organizer())
        fields.push_back({s->qrCreationOrganizerLabel(), {*code->organizer()}, false, true, FieldItemType::text});
    // All attendees share one row whose values are the whole list, rather than one row each.
    if (code->attendees())
        fields.push_back({s->qrCreationAttendeesLabel(), *code->attendees(), false, true, FieldItemType::text});
    return std::make_shared<const ViewCalendarCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationCalendar(),
                                 code->customTitle().value_or(code->summary()), TivoraIcons::calendar),
        ViewBidimensionalContent{
            .callToAction = s->qrResultCalendarCta(), .fields = std::move(fields), .actionRecord = code});
}

CodeActionReaction ViewCalendarCode::codeActionSuccessCallback() const {
    return CodeActionReaction::toast(ViewMessages::current()->eventAddedToYourCalendar());
}

CodeActionReaction ViewCalendarCode::codeActionPermissionDeniedCallback() const {
    return CodeActionReaction::calendarSettingsDialog();
}

// The error code is ignored, so every error gives the same toast, passed true as its second
// argument.
CodeActionReaction ViewCalendarCode::codeActionErrorCallback(std::optional<int>) const {
    return CodeActionReaction::toast(ViewMessages::current()->featureNotAvailable(), true);
}
