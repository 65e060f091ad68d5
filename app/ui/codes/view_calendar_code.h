#pragma once

#include "ui/codes/view_bidimensional_code.h"

class CalendarCode;

// The view record of a calendar event; start and end are shown in the device's local time.
class ViewCalendarCode : public ViewCodeObjectType<ViewCalendarCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewCalendarCode> fromCalendarCode(const std::shared_ptr<const CalendarCode>& code,
                                                    CodeObjectDataSource dataSource);

    CodeActionReaction codeActionSuccessCallback() const override;
    CodeActionReaction codeActionPermissionDeniedCallback() const override;
    // The calendar service reports an error only when the calendar library is missing.
    CodeActionReaction codeActionErrorCallback(std::optional<int> errorCode) const override;
};
