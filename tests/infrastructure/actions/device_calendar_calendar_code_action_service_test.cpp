/*
 * Tests the calendar action service, which checks permission, consults the store's access and
 * calendars, and writes one event built from a CalendarCode. Each add builds a new service around
 * a permission service fixed to the given answer and the fixture's recording store, runs execute
 * and waits. The store's call log, its created events and the callback counters keep accumulating
 * across calls within one test. A refused permission, refused access, no writable calendar, a
 * failed listing and a failed write are all expected to reach the user through the permission
 * callback.
 */
#include "domain/codes/calendar_code.h"
#include "fakes/fixed_permission_service.h"
#include "fakes/recording_calendar_store.h"
#include "fakes/recording_code_action_callbacks.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/actions/device_calendar_calendar_code_action_service.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

const CodeObjectCommon common{Uuid(QStringLiteral("a3c1a2f0-0000-11ef-8000-000000000003")), EncodingType::qr};

std::shared_ptr<const CalendarCode> meeting() {
    CalendarCode::Fields fields;
    fields.summary = QStringLiteral("Team meeting");
    fields.url = QStringLiteral("https://example.com/meet");
    fields.startDate = DateTime::local(2026, 7, 1, 10, 30);
    fields.endDate = DateTime::local(2026, 7, 1, 11, 0);
    fields.location = QStringLiteral("Room 4");
    fields.organizer = QStringLiteral("boss@example.com");
    fields.attendees = QStringList{QStringLiteral("ana@example.com")};
    return std::make_shared<CalendarCode>(common, fields);
}

class DeviceCalendarCalendarCodeActionServiceTest : public testing::Test {
protected:
    // permitted fixes the permission service's answer. The store and callbacks are fixture
    // members, so repeated add calls in one test add to the same records.
    void add(bool permitted = true) {
        DeviceCalendarCalendarCodeActionService service(std::make_shared<test::FixedPermissionService>(permitted),
                                                        errorLog, calendars);
        test::waitFor(service.execute(meeting(), callbacks.error(), callbacks.permissionDenied(), callbacks.success()));
    }

    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<test::RecordingCalendarStore> calendars = std::make_shared<test::RecordingCalendarStore>();
    test::RecordingCodeActionCallbacks callbacks;
};

TEST_F(DeviceCalendarCalendarCodeActionServiceTest, AddsTheWholeEventToTheFirstWritableCalendarOnce) {
    // A third value of true marks a calendar that cannot take events. Holidays is therefore
    // skipped, work is the first eligible calendar and receives the event, and home is never used.
    calendars->available = {{QStringLiteral("holidays"), QStringLiteral("Holidays"), true},
                            {QStringLiteral("work"), QStringLiteral("Work"), false},
                            {QStringLiteral("home"), QStringLiteral("Home"), false}};
    add();

    ASSERT_EQ(calendars->created.size(), 1);
    const CalendarEvent& event = calendars->created.first();
    EXPECT_EQ(event.calendarId, QStringLiteral("work"));
    EXPECT_EQ(event.title, QStringLiteral("Team meeting"));
    // The record sets no description, so the event's description stays empty while the url keeps
    // its own field.
    EXPECT_EQ(event.description, QString());
    EXPECT_EQ(event.url, QStringLiteral("https://example.com/meet"));
    EXPECT_EQ(event.start, DateTime::local(2026, 7, 1, 10, 30));
    EXPECT_EQ(event.end, DateTime::local(2026, 7, 1, 11, 0));
    EXPECT_EQ(event.location, QStringLiteral("Room 4"));
    EXPECT_EQ(event.organizer, QStringLiteral("boss@example.com"));
    EXPECT_EQ(event.attendees, QStringList{QStringLiteral("ana@example.com")});
    EXPECT_EQ(callbacks.successes, 1);
    EXPECT_TRUE(callbacks.errors.isEmpty());
    EXPECT_EQ(callbacks.permissionDenials, 0);
}

TEST_F(DeviceCalendarCalendarCodeActionServiceTest, WithoutAccessOrAWritableCalendarItReportsPermissionRefused) {
    // Refused permission stops the service before any store call, so the call log stays empty.
    add(false);
    EXPECT_TRUE(calendars->calls.isEmpty());

    calendars->available = {{QStringLiteral("holidays"), QStringLiteral("Holidays"), true}};
    // Access is fine here, but the only calendar cannot take events; this also counts as a
    // permission refusal.
    add();

    calendars->available = {{QStringLiteral("home"), QStringLiteral("Home"), false}};
    // With no access and a store that refuses the request, the last two store calls must be
    // hasAccess followed by requestAccess.
    calendars->access = false;
    calendars->grantsAccess = false;
    add();
    EXPECT_EQ(calendars->calls.mid(calendars->calls.size() - 2),
              (QStringList{QStringLiteral("hasAccess"), QStringLiteral("requestAccess")}));

    // There is one denial per add: refused permission, no writable calendar, and refused access.
    EXPECT_EQ(callbacks.permissionDenials, 3);
    EXPECT_TRUE(calendars->created.isEmpty());
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(DeviceCalendarCalendarCodeActionServiceTest, AccessGrantedOnRequestAddsTheEvent) {
    // grantsAccess keeps its default, which this test relies on to grant the request, so the event
    // is written after asking.
    calendars->access = false;
    add();
    EXPECT_EQ(callbacks.successes, 1);
}

TEST_F(DeviceCalendarCalendarCodeActionServiceTest, AFailedListingIsLoggedAndCountsAsNoCalendar) {
    // A listing that throws is logged and then treated like having no calendar, so the user sees
    // the same refusal.
    calendars->listingFails = true;
    add();
    EXPECT_EQ(callbacks.permissionDenials, 1);
    EXPECT_EQ(errorLog->errors.size(), 1);
}

// The calendar view answers only the permission callback: a failed write must reach the user there.
TEST_F(DeviceCalendarCalendarCodeActionServiceTest, AFailedWriteGoesToThePermissionCallback) {
    calendars->writeFails = true;
    add();
    calendars->writeFails = false;
    // An empty event id from the store also counts as a failed write even though nothing threw.
    // Across both failed adds, only one error-log entry is expected.
    calendars->eventId.clear();
    add();
    EXPECT_TRUE(callbacks.errors.isEmpty());
    EXPECT_EQ(callbacks.permissionDenials, 2);
    EXPECT_EQ(callbacks.successes, 0);
    EXPECT_EQ(errorLog->errors.size(), 1);
}

}  // namespace
