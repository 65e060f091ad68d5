#pragma once

#include "domain/actions/calendar_code_action_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/permissions/permission_service.h"
#include "platform/calendar/calendar_store.h"

#include <memory>
#include <optional>

// Adds a calendar record's event, with its place, organizer and attendees, to the first
// writable calendar of the device, in the device's time zone. Without access, a writable calendar
// or a successful write it reports the permission refusal; an error is reported only when the
// calendar library cannot be opened.
class DeviceCalendarCalendarCodeActionService : public CalendarCodeActionService {
public:
    DeviceCalendarCalendarCodeActionService(std::shared_ptr<PermissionService> permissions,
                                            std::shared_ptr<ErrorLogService> errorLog,
                                            std::shared_ptr<CalendarStore> calendars);

    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode> code,
                          CodeActionErrorCallback codeActionErrorCallback,
                          CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                          CodeActionSuccessCallback codeActionSuccessCallback) override;

private:
    // The first calendar that is not read-only; none when there is none or finding it fails.
    QCoro::Task<std::optional<DeviceCalendar>> writableCalendar();

    std::shared_ptr<PermissionService> permissions_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<CalendarStore> calendars_;
};
