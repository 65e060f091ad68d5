/*
 * Tests the ICS calendar store. Each test builds an IcsCalendarStore over a fresh temporary
 * folder's "calendar" path, creates an event through its asynchronous API, blocks on the result
 * with test::waitFor, and reads the written "<uid>.ics" file back. Files are checked in two ways:
 * parsed with libical into a Component, and, for start and end lines, with rfcDateTime, an
 * independent reader of the RFC 5545 date-time forms. meeting() supplies the event that most tests
 * start from, with text that needs escaping and a mix of attendee forms.
 */
#include "platform/calendar/calendar_not_found_exception.h"
#include "platform/calendar/ics_calendar_store.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// unique_ptr calls the deleter only for a non-null pointer, so a failed parse that returns null is
// never passed to icalcomponent_free.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

QString text(const char* value) {
    return QString::fromUtf8(value);
}

CalendarEvent meeting() {
    CalendarEvent event;
    event.calendarId = IcsCalendarStore::calendarId;
    // The semicolon, comma and double quotes are characters that an iCalendar TEXT value must
    // escape, so every test using meeting() exercises escaping.
    event.title = QStringLiteral("Team; meeting, with \"quotes\"");
    event.description = QStringLiteral("Line one\nLine two");
    event.url = QStringLiteral("https://example.com/meet");
    // The event runs from 08:30 to 09:45 UTC. The zone tests convert these instants, for example
    // to 10:30 in Madrid and 04:30 in New York in July.
    event.start = DateTime::utc(2026, 7, 1, 8, 30);
    event.end = DateTime::utc(2026, 7, 1, 9, 45);
    event.location = QStringLiteral("Room 4");
    event.organizer = QStringLiteral("boss@example.com");
    // One attendee lacks the "mailto:" prefix and one has it. The libical test expects both, and
    // the bare organizer, to read back with "mailto:".
    event.attendees = {QStringLiteral("ana@example.com"), QStringLiteral("mailto:bo@example.com")};
    return event;
}

// A second reader, apart from libical: the RFC 5545 forms of a date-time property. Content lines
// end in CRLF and are unfolded first; the value is either UTC with a trailing "Z" and no TZID, or a
// local time with a TZID that a VTIMEZONE of the file defines and that is an IANA identifier.
// Gives the instant it names, or an invalid one with the reason in `fault`.
QDateTime rfcDateTime(const QByteArray& file, const QString& name, QString* fault) {
    // A bare LF makes the two counts differ, and the file must end in a full CRLF. A stray lone CR
    // is left to the callers' own checks.
    if (!file.endsWith("\r\n") || file.count("\n") != file.count("\r\n")) {
        *fault = QStringLiteral("a line does not end in CRLF");
        return {};
    }
    QString unfolded = QString::fromUtf8(file);
    // Unfolding joins continuation lines by removing each CRLF that is followed by one space or
    // tab.
    unfolded.replace(QStringLiteral("\r\n "), QString()).replace(QStringLiteral("\r\n\t"), QString());
    // SkipEmptyParts drops the empty piece after the final CRLF.
    const QStringList lines = unfolded.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList defined;
    QStringList event;
    QString component;
    // Only TZID lines met while the current component is VTIMEZONE, and lines met while it is
    // VEVENT, are gathered. END clears the name rather than restoring the outer one.
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("BEGIN:")))
            component = line.sliced(6);
        else if (line.startsWith(QLatin1String("END:")))
            component.clear();
        else if (component == QLatin1String("VTIMEZONE") && line.startsWith(QLatin1String("TZID:")))
            defined << line.sliced(5);
        else if (component == QLatin1String("VEVENT"))
            event << line;
    }
    // The TZID may be quoted, and the backreference \1 requires a closing quote only if an opening
    // one was present. For "DTSTART;TZID=Europe/Madrid:20260701T103000", capture 2 is
    // "Europe/Madrid", capture 3 is "20260701T103000" and capture 4 is empty.
    const QRegularExpression form(QStringLiteral("^%1(?:;TZID=(\"?)([^\";:,]+)\\1)?:(\\d{8}T\\d{6})(Z?)$").arg(name));
    // The name must be followed by ':' or ';', so a longer property name that merely starts with
    // it is not taken.
    const auto found = std::find_if(event.begin(), event.end(), [&](const QString& line) {
        return line.startsWith(name + QLatin1Char(':')) || line.startsWith(name + QLatin1Char(';'));
    });
    if (found == event.end()) {
        *fault = name + QStringLiteral(" is missing");
        return {};
    }
    const QRegularExpressionMatch match = form.match(*found);
    if (!match.hasMatch()) {
        *fault = QStringLiteral("not of the RFC form: ") + *found;
        return {};
    }
    const QDateTime wallClock = QDateTime::fromString(match.captured(3), QStringLiteral("yyyyMMdd'T'HHmmss"));
    const QString zone = match.captured(2);
    const bool utc = !match.captured(4).isEmpty();
    // The regex accepts both a Z and a TZID, or neither. The check rejects both cases: it fails
    // whenever having a Z agrees with having a zone.
    if (utc == !zone.isEmpty()) {
        *fault = QStringLiteral("needs exactly one of a trailing Z and a TZID: ") + *found;
        return {};
    }
    if (utc)
        return QDateTime(wallClock.date(), wallClock.time(), QTimeZone::utc());
    // The zone must be declared by a VTIMEZONE in the file and also be known to Qt's time zone
    // database. An invented identifier fails even if the file defines it.
    if (!defined.contains(zone) || !QTimeZone(zone.toUtf8()).isValid()) {
        *fault = QStringLiteral("the zone is not a defined IANA identifier: ") + zone;
        return {};
    }
    // Callers compare the result with a UTC QDateTime, and QDateTime equality compares instants.
    // So 10:30 in Madrid in July equals 08:30 UTC.
    return QDateTime(wallClock.date(), wallClock.time(), QTimeZone(zone.toUtf8()));
}

class IcsCalendarStoreTest : public testing::Test {
protected:
    // Writes the event and parses the file back with libical.
    Component writeAndParse(IcsCalendarStore& store, const CalendarEvent& event) {
        // waitFor blocks until the store's result resolves and yields the event's uid. The uid
        // names the file.
        const QString uid = test::waitFor(store.createEvent(event));
        QFile file(QDir(calendarFolder()).filePath(uid + QStringLiteral(".ics")));
        // EXPECT rather than ASSERT: gtest's ASSERT macros return from the function, so they only
        // compile in functions returning void. Callers instead ASSERT_TRUE on the returned
        // Component.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << uid.toStdString();
        // If opening failed, the empty data parses to null, which the caller's assertion catches.
        Component calendar(icalparser_parse_string(file.readAll().constData()));
        EXPECT_TRUE(calendar);
        return calendar;
    }

    QString calendarFolder() const { return folder.filePath(QStringLiteral("calendar")); }

    test::TempFolder folder;
};

// No zone is given here, so the store's default zone applies. Both access queries must report true
// without any prompt.
TEST_F(IcsCalendarStoreTest, OffersOneWritableCalendarWithAccessGranted) {
    IcsCalendarStore store(calendarFolder());
    EXPECT_TRUE(test::waitFor(store.hasAccess()));
    EXPECT_TRUE(test::waitFor(store.requestAccess()));
    const QList<DeviceCalendar> calendars = test::waitFor(store.calendars());
    ASSERT_EQ(calendars.size(), 1);
    EXPECT_EQ(calendars.first().id, IcsCalendarStore::calendarId);
    EXPECT_FALSE(calendars.first().isReadOnly);
}

TEST_F(IcsCalendarStoreTest, TheEventIsWrittenInTheDeviceZoneAndReadBackByLibical) {
    IcsCalendarStore store(calendarFolder(), "Europe/Madrid");
    const Component calendar = writeAndParse(store, meeting());
    ASSERT_TRUE(calendar);

    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(text(icalcomponent_get_summary(event)), meeting().title);
    EXPECT_EQ(text(icalcomponent_get_description(event)), meeting().description);
    EXPECT_EQ(text(icalcomponent_get_location(event)), QStringLiteral("Room 4"));
    EXPECT_EQ(text(icalproperty_get_url(icalcomponent_get_first_property(event, ICAL_URL_PROPERTY))),
              QStringLiteral("https://example.com/meet"));
    EXPECT_EQ(text(icalproperty_get_organizer(icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY))),
              QStringLiteral("mailto:boss@example.com"));
    QStringList attendees;
    for (icalproperty* attendee = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); attendee;
         attendee = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
        attendees << text(icalproperty_get_attendee(attendee));
    EXPECT_EQ(attendees,
              (QStringList{QStringLiteral("mailto:ana@example.com"), QStringLiteral("mailto:bo@example.com")}));
    // TRANSP is not a field of CalendarEvent, yet the store writes it as OPAQUE.
    EXPECT_EQ(icalproperty_get_transp(icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY)),
              ICAL_TRANSP_OPAQUE);

    // 08:30 UTC in July is 10:30 in Madrid; the zone's definition travels with the file.
    icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype startTime = icalproperty_get_dtstart(start);
    // Madrid is UTC+2 in July, so 08:30 UTC is written as the local wall-clock time 10:30 with a
    // TZID, not in UTC.
    EXPECT_EQ(startTime.hour, 10);
    EXPECT_EQ(startTime.minute, 30);
    EXPECT_FALSE(startTime.is_date);
    EXPECT_FALSE(icaltime_is_utc(startTime));
    icalparameter* zone = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(text(icalparameter_get_tzid(zone)), QStringLiteral("Europe/Madrid"));
    EXPECT_NE(icalcomponent_get_first_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT), nullptr);
    // 09:45 UTC likewise becomes 11:45 local.
    EXPECT_EQ(icalproperty_get_dtend(icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)).hour, 11);
}

// What a scanned event hands over after its addresses were percent-decoded.
TEST_F(IcsCalendarStoreTest, NoOutsideValueAddsALinePropertyOrComponent) {
    // The value opens with CRLF to close the real event, then forges a second VEVENT with an RRULE
    // and a VALARM. It ends with a bare LF and a bare CR, so each line-break form is tried.
    const QString injected = QStringLiteral(
        "\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nSUMMARY:Injected\r\nRRULE:FREQ=DAILY\r\nBEGIN:VALARM\r\n"
        "TRIGGER:-PT1M\r\nACTION:DISPLAY\r\nEND:VALARM\nX-LF:1\rX-CR:1");
    CalendarEvent event = meeting();
    event.title += injected;
    event.description += injected;
    event.location = *event.location + injected;
    event.url = *event.url + injected;
    event.organizer = *event.organizer + injected;
    // Attendees are tried both with and without the mailto: prefix, since the store may take a
    // different path for each.
    event.attendees = {QStringLiteral("mailto:ana") + injected, QStringLiteral("bo") + injected};
    IcsCalendarStore store(calendarFolder(), "UTC");
    const QString uid = test::waitFor(store.createEvent(event));
    QFile file(QDir(calendarFolder()).filePath(uid + QStringLiteral(".ics")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();

    // Every line is one of the writer's own: a folded line goes on with a blank.
    const QList<QByteArray> allowed{"BEGIN:", "END:", "VERSION:", "PRODID:", "UID:", "DTSTAMP:", "DTSTART",
                                    "DTEND", "SUMMARY:", "DESCRIPTION:", "URL:", "LOCATION:", "ORGANIZER:",
                                    "ATTENDEE:", "TRANSP:", " ", "\t"};
    QList<QByteArray> components;
    for (const QByteArray& line : written.split('\n')) {
        // Only one trailing CR per LF-split line is removed. Any other CR left inside means a bare
        // CR reached the file.
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        EXPECT_FALSE(content.contains('\r')) << written.toStdString();
        if (content.isEmpty())
            continue;
        EXPECT_TRUE(std::any_of(allowed.begin(), allowed.end(),
                                [&](const QByteArray& start) { return content.startsWith(start); }))
            << content.toStdString();
        if (content.startsWith("BEGIN:"))
            components << content;
    }
    // Exactly two components may be opened: the calendar and the one event. A forged VEVENT or
    // VALARM would add a BEGIN line.
    EXPECT_EQ(components, (QList<QByteArray>{"BEGIN:VCALENDAR", "BEGIN:VEVENT"}));

    const Component calendar(icalparser_parse_string(written.constData()));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT), 1);
    icalcomponent* read = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    EXPECT_EQ(icalcomponent_count_components(read, ICAL_ANY_COMPONENT), 0);
    EXPECT_EQ(icalcomponent_get_first_property(read, ICAL_RRULE_PROPERTY), nullptr);
    EXPECT_EQ(icalcomponent_count_properties(read, ICAL_ATTENDEE_PROPERTY), 2);
    // Breaks come back as LF: "\r\nEND" reads as "\nEND", "\nX-LF" is unchanged, and "\rX-CR"
    // reads as "\nX-CR".
    EXPECT_EQ(text(icalcomponent_get_summary(read)),
              QString(event.title).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    // In an address value, the CR and LF are percent-encoded as %0D%0A rather than escaped as text
    // is.
    EXPECT_TRUE(text(icalproperty_get_attendee(icalcomponent_get_first_property(read, ICAL_ATTENDEE_PROPERTY)))
                    .startsWith(QStringLiteral("mailto:ana%0D%0AEND:VEVENT%0D%0ABEGIN:VEVENT")));
}

// Each case's zone is expected to give its DTSTART line exactly. Etc/UTC, UTC and an unknown zone
// all fall back to the Z form.
TEST_F(IcsCalendarStoreTest, StartAndEndTakeTheStandardFormsThatCalendarProgramsRead) {
    const struct {
        QByteArray zone;
        QString start;
    } cases[] = {
        {"Europe/Madrid", QStringLiteral("DTSTART;TZID=Europe/Madrid:20260701T103000")},
        {"America/New_York", QStringLiteral("DTSTART;TZID=America/New_York:20260701T043000")},
        {"Etc/UTC", QStringLiteral("DTSTART:20260701T083000Z")},
        {"UTC", QStringLiteral("DTSTART:20260701T083000Z")},
        {"Nowhere/Atlantis", QStringLiteral("DTSTART:20260701T083000Z")},
    };
    // Every case writes into the same folder. Each event gets its own uid, and so its own file.
    for (const auto& c : cases) {
        IcsCalendarStore store(calendarFolder(), c.zone);
        const QString uid = test::waitFor(store.createEvent(meeting()));
        QFile file(QDir(calendarFolder()).filePath(uid + QStringLiteral(".ics")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // Requiring the trailing CRLF proves that the whole value sits on one unfolded line.
        EXPECT_TRUE(written.contains((c.start + QStringLiteral("\r\n")).toUtf8())) << written.toStdString();
        EXPECT_FALSE(written.contains("freeassociation")) << c.zone.toStdString();
        QString fault;
        // Whatever the zone, both lines must name the same instants, 08:30 and 09:45 UTC, read
        // through rfcDateTime's strict rules.
        EXPECT_EQ(rfcDateTime(written, QStringLiteral("DTSTART"), &fault), QDateTime(QDate(2026, 7, 1), QTime(8, 30), QTimeZone::utc()))
            << c.zone.toStdString() << ": " << fault.toStdString();
        EXPECT_EQ(rfcDateTime(written, QStringLiteral("DTEND"), &fault), QDateTime(QDate(2026, 7, 1), QTime(9, 45), QTimeZone::utc()))
            << c.zone.toStdString() << ": " << fault.toStdString();
    }
}

TEST_F(IcsCalendarStoreTest, AnUnknownZoneWritesUtcTimes) {
    IcsCalendarStore store(calendarFolder(), "Nowhere/Atlantis");
    const Component calendar = writeAndParse(store, meeting());
    ASSERT_TRUE(calendar);
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    const icaltimetype start = icalproperty_get_dtstart(icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY));
    EXPECT_TRUE(icaltime_is_utc(start));
    // With no usable zone, the start stays at the UTC hour 8 and is flagged as UTC.
    EXPECT_EQ(start.hour, 8);
}

TEST_F(IcsCalendarStoreTest, OptionalFieldsThatAreAbsentAreLeftOut) {
    IcsCalendarStore store(calendarFolder(), "UTC");
    CalendarEvent event = meeting();
    event.url.reset();
    event.location.reset();
    event.organizer.reset();
    // An empty attendee list must write no ATTENDEE line at all, just as the reset optionals must
    // write nothing.
    event.attendees.clear();
    const Component calendar = writeAndParse(store, event);
    ASSERT_TRUE(calendar);
    icalcomponent* written = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    for (const icalproperty_kind kind :
         {ICAL_URL_PROPERTY, ICAL_LOCATION_PROPERTY, ICAL_ORGANIZER_PROPERTY, ICAL_ATTENDEE_PROPERTY})
        EXPECT_EQ(icalcomponent_get_first_property(written, kind), nullptr) << icalproperty_kind_to_string(kind);
}

TEST_F(IcsCalendarStoreTest, EventsForAnotherCalendarOrAnUnwritableFolderFail) {
    IcsCalendarStore store(calendarFolder());
    CalendarEvent elsewhere = meeting();
    // Any calendar id other than IcsCalendarStore::calendarId is rejected with
    // CalendarNotFoundException.
    elsewhere.calendarId = QStringLiteral("work");
    EXPECT_THROW(test::waitFor(store.createEvent(elsewhere)), CalendarNotFoundException);

    // A plain file named "taken" makes "taken/calendar" impossible to create as a folder. The
    // store then reports its calendar as read-only, and creating an event fails.
    QFile blocker(folder.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    IcsCalendarStore blocked(folder.filePath(QStringLiteral("taken/calendar")));
    EXPECT_TRUE(test::waitFor(blocked.calendars()).first().isReadOnly);
    EXPECT_THROW(test::waitFor(blocked.createEvent(meeting())), std::exception);
}

}  // namespace
