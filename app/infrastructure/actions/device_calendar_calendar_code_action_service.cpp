/*
 * Turns a scanned calendar record into an event on the device. execute checks the app-level
 * calendar permission, then asks writableCalendar for the store's own access and the first
 * calendar that is not read-only. It then fills a CalendarEvent from the record and hands it to
 * the store. Each outcome ends in one callback, except a code that is not a calendar record, which
 * ends silently.
 */
#include "infrastructure/actions/device_calendar_calendar_code_action_service.h"

#include "core/plugins/feature_library.h"
#include "domain/codes/calendar_code.h"

DeviceCalendarCalendarCodeActionService::DeviceCalendarCalendarCodeActionService(
    std::shared_ptr<PermissionService> permissions, std::shared_ptr<ErrorLogService> errorLog,
    std::shared_ptr<CalendarStore> calendars)
    : permissions_(std::move(permissions)), errorLog_(std::move(errorLog)), calendars_(std::move(calendars)) {}

QCoro::Task<> DeviceCalendarCalendarCodeActionService::execute(
    std::shared_ptr<const BidimensionalCode> code, CodeActionErrorCallback codeActionErrorCallback,
    CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
    CodeActionSuccessCallback codeActionSuccessCallback) {
    // A code of any other kind is not this service's to handle, so it returns without calling any
    // callback.
    const auto record = std::dynamic_pointer_cast<const CalendarCode>(code);
    if (!record)
        co_return;
    const bool permitted = co_await permissions_->hasCalendarPermission();
    if (!permitted) {
        codeActionPermissionDeniedCallback();
        co_return;
    }
    // This is a second permission layer: after the app-level check comes the store's own access,
    // which writableCalendar may request. Having no writable calendar is also reported as a
    // refusal.
    const std::optional<DeviceCalendar> calendar = co_await writableCalendar();
    if (!calendar) {
        codeActionPermissionDeniedCallback();
        co_return;
    }

    CalendarEvent event;
    event.calendarId = calendar->id;
    event.title = record->summary();
    // Optional fields become empty values, so the event always has a description and an attendee
    // list. The url, location and organizer are copied as the record gives them.
    event.description = record->description().value_or(QString());
    event.url = record->url();
    event.start = record->startDate();
    event.end = record->endDate();
    event.location = record->location();
    event.organizer = record->organizer();
    event.attendees = record->attendees().value_or(QStringList());
    QString eventId;
    try {
        eventId = co_await calendars_->createEvent(std::move(event));
    } catch (const FeatureUnavailable&) {
        // Logged by the library: the user is told the feature is missing, not that access is.
        codeActionErrorCallback(std::nullopt);
        co_return;
    } catch (...) {
        // Any other error is logged and leaves eventId empty, so it falls through to the refusal
        // report below.
        auto logged = errorLog_->logError(std::current_exception(), StackTrace::current());
    }
    // The calendar view tells only of refused access: a failed write is reported that way.
    if (eventId.isEmpty())
        codeActionPermissionDeniedCallback();
    else
        codeActionSuccessCallback();
}

QCoro::Task<std::optional<DeviceCalendar>> DeviceCalendarCalendarCodeActionService::writableCalendar() {
    try {
        // Access is requested only when it is not already held, so a user who has already granted
        // it sees no prompt.
        bool granted = co_await calendars_->hasAccess();
        if (!granted)
            granted = co_await calendars_->requestAccess();
        if (!granted)
            co_return std::nullopt;
        const QList<DeviceCalendar> all = co_await calendars_->calendars();
        // The store's order decides which calendar is used: for example, [read-only Holidays,
        // writable Personal] picks Personal.
        for (const DeviceCalendar& calendar : all) {
            if (!calendar.isReadOnly)
                co_return calendar;
        }
        co_return std::nullopt;
    } catch (...) {
        // Errors from asking for access or listing calendars are logged and turn into no calendar,
        // which execute reports as a refusal.
        auto logged = errorLog_->logError(std::current_exception(), StackTrace::current());
        co_return std::nullopt;
    }
}
