/*
 * Checks how contact and calendar payloads are read: MeCard, BIZCARD and MEMORY contacts, vCard
 * 2.1 and 3.0 cards, and iCalendar events. Every payload goes through one test::ScanningContainer
 * and is cast to the expected record type by scanAs. Fields are then compared one by one, or
 * through serializeFields against a record built from the expected fields. Later tests build
 * records in code, scan their messages, and require the same fields back, including text that
 * holds the formats' reserved characters. Invalid dates and incomplete events must fall back to
 * plain text with the payload kept.
 */
#include "domain/codes/calendar_code.h"
#include "domain/codes/contact_code.h"
#include "domain/codes/vcard_code.h"
#include "fakes/fake_clock.h"
#include "scanning_container.h"

#include <gtest/gtest.h>

namespace {

template <class Record>
std::shared_ptr<const Record> scanAs(const test::ScanningContainer& container, const QString& payload) {
    const auto record = container.scan(payload);
    auto typed = std::dynamic_pointer_cast<const Record>(record);
    EXPECT_TRUE(typed) << payload.toStdString() << " became " << record->serializeCodeObjectDataType().toStdString();
    return typed;
}

// Builds a QStringList from UTF-8 literals, so the expected lists below stay short.
QStringList list(std::initializer_list<const char*> items) {
    QStringList result;
    for (const char* item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

TEST(ContactParserTest, MecardBizcardAndAuCards) {
    const test::ScanningContainer container;
    // Each row pairs a payload with the fields the contact must hold. Fields left out of a row are
    // expected to be empty.
    const struct {
        const char* payload;
        ContactCode::Fields fields;
    } cases[] = {
        {"MECARD:TEL:123;EMAIL:a@b.c;;", {.phoneNumbers = list({"123"}), .emails = list({"a@b.c"})}},
        {"MECARD:N:Doe,John;TEL:1;TEL:2;BDAY:1990123;;", {.names = list({"John Doe"}), .phoneNumbers = list({"1", "2"})}},
        {"MECARD:N:Ann;BDAY:19900507;NOTE: a\\;b\\:c ;URL:https\\://x.org;ORG: Org ;SOUND:an;ADR:Main 1;;",
         {.names = list({"Ann"}),
          .pronunciation = QStringLiteral("an"),
          .addresses = list({"Main 1"}),
          .note = QStringLiteral(" a;b:c "),
          .org = QStringLiteral("Org"),
          .birthday = DateTime::local(1990, 5, 7),
          .urls = list({"https://x.org"})}},
        {"\uFEFFMECARD:N:Ann;BDAY:19901399;;", {.names = list({"Ann"})}},
        {"BIZCARD:N:Sean;X:Owen;T:Dev;C:Google;A:76 9th Av;B:+12125551212;E:s@e.com;;",
         {.names = list({"Sean Owen"}),
          .phoneNumbers = list({"+12125551212"}),
          .emails = list({"s@e.com"}),
          .addresses = list({"76 9th Av"}),
          .org = QStringLiteral("Google")}},
        {"MEMORY:note\r\nNAME1:Ann\r\nNAME2:an\r\nTEL1:1\r\nTEL2:2\r\nMAIL1:a@b.c\r\nADD:Oslo\r\n",
         {.names = list({"Ann"}),
          .pronunciation = QStringLiteral("an"),
          .phoneNumbers = list({"1", "2"}),
          .emails = list({"a@b.c"}),
          .addresses = list({"Oslo"}),
          .note = QStringLiteral("note")}},
    };
    for (const auto& c : cases) {
        const QString payload = QString::fromUtf8(c.payload);
        const auto record = scanAs<ContactCode>(container, payload);
        ASSERT_TRUE(record);
        // The record keeps the payload exactly as scanned.
        EXPECT_EQ(record->message(), payload);
        // Comparing against a ContactCode built from the expected fields means both sides go
        // through the same serialization.
        EXPECT_EQ(record->serializeFields(), ContactCode(test::created(), c.fields).serializeFields()) << c.payload;
    }
}

TEST(VCardParserTest, RealWorldCards) {
    const test::ScanningContainer container;
    // This card covers a lower-case BEGIN, an escaped comma inside ORG, typed and grouped
    // properties ("item1."), a folded ADR line, an empty URL, and escapes in NOTE.
    const auto v3 = scanAs<VCardCode>(container, QStringLiteral(
        "begin:vcard\r\nVERSION:3.0\r\nN:Doe;John;;;\r\nFN:John Doe\r\nNICKNAME:JD\r\nORG:Acme\\, Inc.;Sales\r\n"
        "TITLE:Manager\r\nTEL;TYPE=WORK,VOICE:+1 555 0100\r\nTEL;TYPE=CELL:+1 555 0101\r\n"
        "EMAIL;TYPE=INTERNET,HOME:j@home.example\r\nEMAIL;TYPE=INTERNET:j@work.example\r\n"
        "item1.ADR;TYPE=HOME:;;12 Long\r\n  Road;Oslo;;0150;Norway\r\nURL:\r\nURL:https://x.org\r\n"
        "BDAY:1980-02-29\r\nNOTE:first\\nsecond\\; third\r\nEND:VCARD\r\n"));
    ASSERT_TRUE(v3);
    EXPECT_EQ(v3->firstName(), QStringLiteral("John"));
    EXPECT_EQ(v3->lastName(), QStringLiteral("Doe"));
    EXPECT_EQ(v3->nickname(), QStringLiteral("JD"));
    // The ORG units "Acme\, Inc." and "Sales" are joined with ", " after the escaped comma is
    // restored.
    EXPECT_EQ(v3->org(), QStringLiteral("Acme, Inc., Sales"));
    EXPECT_EQ(v3->jobTitle(), QStringLiteral("Manager"));
    ASSERT_EQ(v3->phoneNumbers()->size(), 2u);
    EXPECT_EQ(v3->phoneNumbers()->at(0)->number, QStringLiteral("+1 555 0100"));
    EXPECT_EQ(v3->phoneNumbers()->at(0)->type, QStringLiteral("work"));
    // TYPE=WORK,VOICE maps to "work" and TYPE=CELL to "mobile".
    EXPECT_EQ(v3->phoneNumbers()->at(1)->type, QStringLiteral("mobile"));
    ASSERT_EQ(v3->emails()->size(), 2u);
    EXPECT_EQ(v3->emails()->at(0)->type, QStringLiteral("home"));
    EXPECT_EQ(v3->emails()->at(1)->address, QStringLiteral("j@work.example"));
    ASSERT_EQ(v3->addresses()->size(), 1u);
    // The fold "\r\n  " joins "12 Long" and "Road" with one blank. The readable address orders
    // street, postal code, city, country.
    EXPECT_EQ(v3->addresses()->at(0)->toReadableString(), QStringLiteral("12 Long Road, 0150, Oslo, Norway"));
    // The empty URL line is dropped, so only one link remains.
    EXPECT_EQ(v3->urls(), list({"https://x.org"}));
    EXPECT_EQ(v3->birthday(), DateTime::local(1980, 2, 29));
    EXPECT_EQ(v3->note(), QStringLiteral("first\nsecond; third"));

    // This version 2.1 card uses LF line ends, quoted-printable UTF-8, and bare type words such as
    // CELL and HOME. It also has a birthday without a year.
    const auto v21 = scanAs<VCardCode>(container, QStringLiteral(
        "BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=B6rg\n"
        "TEL;CELL;PREF:0171\nTEL;HOME:030\nNOTE;ENCODING=QUOTED-PRINTABLE:line one=0D=0Aline=\ntwo\n"
        "URL:\nBDAY:--0704\nEND:VCARD"));
    ASSERT_TRUE(v21);
    EXPECT_EQ(v21->lastName(), QString::fromUtf8("Müller"));
    EXPECT_EQ(v21->firstName(), QString::fromUtf8("Jörg"));
    EXPECT_EQ(v21->phoneNumbers()->at(0)->type, QStringLiteral("mobile"));
    EXPECT_EQ(v21->phoneNumbers()->at(1)->type, QStringLiteral("home"));
    // "=0D=0A" decodes to CRLF. The soft break "=" at line end joins "line" and "two" with nothing
    // between them.
    EXPECT_EQ(v21->note(), QStringLiteral("line one\r\nlinetwo"));
    EXPECT_EQ(v21->urls(), QStringList());
    EXPECT_EQ(v21->birthday()->toQDateTime().date().month(), 7);
    // "--0704" has no year, so the record takes the current year and month 7.
    EXPECT_EQ(v21->birthday()->toQDateTime().date().year(), QDate::currentDate().year());
}

TEST(CalendarParserTest, EventsWithAndWithoutAWrapper) {
    const test::ScanningContainer container;
    // Times ending in "Z" are read as UTC. The "mailto:" prefix is stripped from ORGANIZER and
    // ATTENDEE, the CN parameter is ignored, and "%40" in an attendee decodes to "@".
    const auto utc = scanAs<CalendarCode>(container, QStringLiteral(
        "BEGIN:VEVENT\nSUMMARY:Launch\nDTSTART:20250601T120000Z\nDTEND:20250601T130000Z\nLOCATION:Hall\n"
        "DESCRIPTION:Bring cake\nURL:https://x.org\nORGANIZER:mailto:boss@x.org\n"
        "ATTENDEE;CN=A:mailto:a%40x@x.org\nATTENDEE:mailto:b@x.org\nEND:VEVENT"));
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->summary(), QStringLiteral("Launch"));
    EXPECT_EQ(utc->startDate(), DateTime::utc(2025, 6, 1, 12));
    EXPECT_EQ(utc->endDate(), DateTime::utc(2025, 6, 1, 13));
    EXPECT_EQ(utc->location(), QStringLiteral("Hall"));
    EXPECT_EQ(utc->description(), QStringLiteral("Bring cake"));
    EXPECT_EQ(utc->url(), QStringLiteral("https://x.org"));
    EXPECT_EQ(utc->organizer(), QStringLiteral("boss@x.org"));
    EXPECT_EQ(utc->attendees(), list({"a@x@x.org", "b@x.org"}));

    // One attendee whose escape is malformed keeps the address as written, not the whole scan lost.
    const auto badEscape = scanAs<CalendarCode>(container, QStringLiteral(
        "BEGIN:VEVENT\nDTSTART:20250601T120000Z\nDTEND:20250601T130000Z\nATTENDEE:mailto:50%zz@x.org\n"
        "ATTENDEE:mailto:c%40x.org\nEND:VEVENT"));
    ASSERT_TRUE(badEscape);
    // The good escape in the second attendee is still decoded.
    EXPECT_EQ(badEscape->attendees(), list({"50%zz@x.org", "c@x.org"}));

    // Inside a VCALENDAR with two events, the first event is the one read. Its times have no "Z"
    // and are local, it has no SUMMARY so the summary is empty, and with no attendees the list is
    // unset.
    const auto wrapped = scanAs<CalendarCode>(container, QStringLiteral(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20250601T090000\r\nDTEND:20250601T100000\r\n"
        "END:VEVENT\r\nBEGIN:VEVENT\r\nSUMMARY:Second\r\nDTSTART:20250602\r\nDTEND:20250603\r\nEND:VEVENT\r\n"
        "END:VCALENDAR"));
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->summary(), QStringLiteral(""));
    EXPECT_EQ(wrapped->startDate(), DateTime::local(2025, 6, 1, 9));
    EXPECT_FALSE(wrapped->attendees());

    // Property names in lower case and the VALUE=DATE parameter are accepted. A date alone starts
    // at local midnight.
    const auto dateOnly = scanAs<CalendarCode>(
        container, QStringLiteral("begin:vevent\nsummary:Day\ndtstart;value=date:20250602\ndtend;value=date:20250603\nend:vevent"));
    ASSERT_TRUE(dateOnly);
    EXPECT_EQ(dateOnly->startDate(), DateTime::local(2025, 6, 2));

    // No DTEND, a header with nothing after it on the same line, or dates that do not parse each
    // leave the payload as plain text.
    for (const char* notAnEvent : {"BEGIN:VEVENT\nSUMMARY:No end\nDTSTART:20250601T120000Z\nEND:VEVENT",
                                   "BEGIN:VEVENT UID", "begin:vevent\nDTSTART:garbage\nDTEND:x\nend:vevent"})
        EXPECT_EQ(container.scan(QString::fromUtf8(notAnEvent))->serializeCodeObjectDataType(), QStringLiteral("text")) << notAnEvent;
}

// A day or a time that does not exist makes no event, rather than an event on another day or on
// 1 January 1970: the text is kept as text.
TEST(CalendarParserTest, ADateThatDoesNotExistIsNoEvent) {
    const test::ScanningContainer container;
    // Each row gives DTSTART, DTEND and whether both name a real moment.
    const struct {
        const char* start;
        const char* end;
        bool exists;
    } cases[] = {
        {"20250230T250000", "20250301T100000", false},
        {"20250229T100000", "20250301T100000", false},
        {"20250601T100000", "20250631T100000", false},
        {"20250601T246000", "20250602T100000", false},
        {"20250601T100000Z", "20250601T106100Z", false},
        {"20250000T100000", "20250601T100000", false},
        {"20240229T235959", "20240301T000000", true},
        {"20251231T000000Z", "20260101T000000Z", true},
    };
    for (const auto& c : cases) {
        const QString payload = QStringLiteral("BEGIN:VEVENT\nSUMMARY:Party\nDTSTART:%1\nDTEND:%2\nEND:VEVENT")
                                    .arg(QString::fromUtf8(c.start), QString::fromUtf8(c.end));
        const auto record = container.scan(payload);
        EXPECT_EQ(record->serializeCodeObjectDataType(), c.exists ? QStringLiteral("calendar") : QStringLiteral("text"))
            << c.start << " " << c.end;
        // Whether the result is an event or text, the message stays the payload as built.
        EXPECT_EQ(record->message(), payload);
    }
    // Dates without a time follow the same rule: 30 February and month 13 give no event.
    for (const char* dayAlone : {"20250230", "20251301"}) {
        const auto record = container.scan(
            QStringLiteral("BEGIN:VEVENT\nDTSTART;VALUE=DATE:%1\nDTEND;VALUE=DATE:20250302\nEND:VEVENT")
                .arg(QString::fromUtf8(dayAlone)));
        EXPECT_EQ(record->serializeCodeObjectDataType(), QStringLiteral("text")) << dayAlone;
    }
}

// Names and notes holding the characters that the formats reserve survive the trip.
TEST(ContactCalendarRoundTripTest, BuiltPayloadsReadBackToTheSameFields) {
    const test::ScanningContainer container;
    // The first contact fills every field and puts ";", ":", "\" and "," where the MeCard format
    // gives them a meaning. The second holds only a phone, to check that a near-empty payload
    // still reads back.
    const ContactCode::Fields contacts[] = {
        {.names = list({"Ann; the \\first: A"}),
         .pronunciation = QStringLiteral("an"),
         .phoneNumbers = list({"+1 555"}),
         .emails = list({"a@b.c"}),
         .addresses = list({"Main St 1, Oslo"}),
         .note = QStringLiteral("a;b:c"),
         .org = QStringLiteral("Org; Ltd"),
         .birthday = DateTime::local(1990, 5, 7),
         .urls = list({"https://x.org/?a=b;c"})},
        {.phoneNumbers = list({"1"})},
    };
    for (const auto& fields : contacts) {
        const ContactCode built(test::created(), fields);
        const auto scanned = scanAs<ContactCode>(container, built.message());
        ASSERT_TRUE(scanned);
        // The scan is compared with a freshly built record, not with the built one, so any
        // normalization applies to both sides.
        EXPECT_EQ(scanned->serializeFields(), ContactCode(test::created(), fields).serializeFields())
            << built.message().toStdString();
    }

    // Makes a shared VCardPhone of type "mobile" for the card fields below.
    const auto phone = [](const char* number) {
        return std::make_shared<const VCardPhone>(VCardPhone{QString::fromUtf8(number), QStringLiteral("mobile")});
    };
    // The first card escapes ";", "," and "\" in names, a street and a note with a line break. The
    // second sets only a first name.
    const VCardCode::Fields cards[] = {
        {.firstName = QStringLiteral("A;n"),
         .lastName = QStringLiteral("D,o\\e"),
         .nickname = QStringLiteral("Al"),
         .phoneNumbers = VCardCode::Phones{phone("1"), phone("2")},
         .emails = VCardCode::Emails{std::make_shared<const VCardEmail>(VCardEmail{QStringLiteral("a@b.c"), {}})},
         .addresses = VCardCode::Addresses{std::make_shared<const VCardAddress>(VCardAddress{
             .street = QStringLiteral("Main; 1"), .zipCode = QStringLiteral("0150"), .city = QStringLiteral("Oslo"),
             .country = QStringLiteral("Norway")})},
         .note = QStringLiteral("two\nlines; and, more"),
         .org = QStringLiteral("Org"),
         .birthday = DateTime::local(1990, 5, 7),
         .jobTitle = QStringLiteral("Boss"),
         .urls = list({"https://x.org"})},
        {.firstName = QStringLiteral("Solo")},
    };
    for (const auto& fields : cards) {
        const VCardCode built(test::created(), fields);
        const auto scanned = scanAs<VCardCode>(container, built.message());
        ASSERT_TRUE(scanned);
        EXPECT_EQ(scanned->serializeFields(), built.serializeFields()) << built.message().toStdString();
    }

    // Every form of line break stays inside its value; links and numbers keep their commas.
    const VCardCode breaks(test::created(),
                           {.firstName = QStringLiteral("Ann"),
                            .phoneNumbers = VCardCode::Phones{phone("+1 555 0100,,123;4")},
                            .note = QStringLiteral("one\rtwo\r\nthree\nfour"),
                            .urls = list({"https://x.org/a,b;c?q=1,2"})});
    const auto scannedBreaks = scanAs<VCardCode>(container, breaks.message());
    ASSERT_TRUE(scannedBreaks);
    // Both "\r" and "\r\n" come back as "\n".
    EXPECT_EQ(scannedBreaks->note(), QStringLiteral("one\ntwo\nthree\nfour"));
    EXPECT_EQ(scannedBreaks->urls(), list({"https://x.org/a,b;c?q=1,2"}));
    ASSERT_EQ(scannedBreaks->phoneNumbers()->size(), 1u);
    EXPECT_EQ(scannedBreaks->phoneNumbers()->front()->number, QStringLiteral("+1 555 0100,,123;4"));

    // The start is in UTC and the end is local, so both kinds of time must survive the write and
    // the read.
    const CalendarCode event(test::created(), {.summary = QStringLiteral("Launch"),
                                         .description = QStringLiteral("Cake"),
                                         .url = QStringLiteral("https://x.org"),
                                         .startDate = DateTime::utc(2025, 6, 1, 12),
                                         .endDate = DateTime::local(2025, 6, 1, 13)});
    const auto scanned = scanAs<CalendarCode>(container, event.message());
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->serializeFields(), event.serializeFields());

    // Text values come back exactly, whatever they hold; none can add a property of its own.
    const struct {
        const char* summary;
        const char* description;
        const char* url;
    } texts[] = {
        {"Line1\nLine2", "Line1\nLine2\n\nLine4", "https://x.org"},
        {"C:\\temp\\new", "back\\slash at the end\\", "https://x.org/a,b;c?q=1,2"},
        {"Evil\nDTEND:20300101T000000", "x\nBEGIN:VALARM\nTRIGGER:-PT1M\nEND:VALARM", "https://x.org/\nDTEND:2030"},
        {"a;b,c:d \"quoted\"", "semi; colon, comma", "https://x.org/\"q\""},
    };
    for (const auto& t : texts) {
        const CalendarCode built(test::created(), {.summary = QString::fromUtf8(t.summary),
                                                   .description = QString::fromUtf8(t.description),
                                                   .url = QString::fromUtf8(t.url),
                                                   .startDate = DateTime::utc(2025, 6, 1, 12),
                                                   .endDate = DateTime::utc(2025, 6, 1, 13)});
        const auto read = scanAs<CalendarCode>(container, built.message());
        ASSERT_TRUE(read) << t.summary;
        EXPECT_EQ(read->summary(), built.summary()) << built.message().toStdString();
        EXPECT_EQ(read->description(), built.description()) << built.message().toStdString();
        EXPECT_EQ(read->endDate(), built.endDate()) << built.message().toStdString();
        // Summary and description must match exactly. The URL reads back with each line feed
        // written as "%0A", so a line feed in a link never starts a new property.
        EXPECT_EQ(read->url(), QString::fromUtf8(t.url).replace(QStringLiteral("\n"), QStringLiteral("%0A")))
            << built.message().toStdString();
    }
    // Every form of line break stays inside the value and reads back as a line feed.
    const CalendarCode eventBreaks(test::created(), {.summary = QStringLiteral("one\rtwo\r\nthree"),
                                                     .startDate = DateTime::utc(2025, 6, 1, 12),
                                                     .endDate = DateTime::utc(2025, 6, 1, 13)});
    const auto readBreaks = scanAs<CalendarCode>(container, eventBreaks.message());
    ASSERT_TRUE(readBreaks);
    EXPECT_EQ(readBreaks->summary(), QStringLiteral("one\ntwo\nthree"));
}

}  // namespace
