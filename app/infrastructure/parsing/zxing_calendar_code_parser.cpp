#include "infrastructure/parsing/zxing_calendar_code_parser.h"

#include "core/plugins/feature_libraries.h"
#include "domain/codes/calendar_code.h"
#include "domain/parsing/scanned_code_common.h"
#include "infrastructure/parsing/icalendar_event_fields.h"
#include "infrastructure/parsing/result/result_text.h"

#include <QDate>
#include <QLoggingCategory>
#include <QTime>

namespace {

Q_LOGGING_CATEGORY(lcCalendarCodes, "tivora.parsing.calendar")

// The reader of libTivoraCalendar.so, opened on the first calendar code. Without that library it
// throws FeatureUnavailable: the text may well be an event, so it must not be read as another kind.
ReadCalendarEventEntry* readEvent() {
    return FeatureLibraries::calendar().entry<ReadCalendarEventEntry>("tivora_read_calendar_event");
}

// The reader keeps the fields as written: a day or a time that does not exist, such as 30 February
// or 25:00, would become another instant or none at all.
bool exists(const ICalendarTime& time) {
    return QDate::isValid(time.year, time.month, time.day) &&
           (time.kind == ICalendarTime::Kind::Date || QTime::isValid(time.hour, time.minute, time.second));
}

// A date alone is local midnight; a floating time is local.
DateTime dateTime(const ICalendarTime& time) {
    if (time.kind == ICalendarTime::Kind::Date)
        return DateTime::local(time.year, time.month, time.day);
    if (time.kind == ICalendarTime::Kind::Utc)
        return DateTime::utc(time.year, time.month, time.day, time.hour, time.minute, time.second);
    return DateTime::local(time.year, time.month, time.day, time.hour, time.minute, time.second);
}

QString withoutMailto(const QString& address) {
    return address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive) ? address.sliced(7) : address;
}

std::optional<QStringList> attendees(const QStringList& addresses) {
    QStringList decoded;
    for (const QString& address : addresses)
        decoded.append(ResultText::decodeOrKeep(withoutMailto(address)));
    return decoded.isEmpty() ? std::nullopt : std::optional(decoded);
}

}  // namespace

QCoro::Task<std::shared_ptr<const CodeObject>> ZXingCalendarCodeParser::parse(QString message,
                                                                              CodeSymbologies symbology) {
    if (!message.contains(QStringLiteral("begin:vevent"), Qt::CaseInsensitive))
        co_return {};
    const std::optional<ICalendarEventFields> event = readEvent()(message.toUtf8());
    if (!event)
        co_return {};
    if (!exists(event->start) || !exists(event->end)) {
        qCInfo(lcCalendarCodes) << "an event whose start or end does not exist is read as text";
        co_return {};
    }
    co_return std::make_shared<CalendarCode>(
        scannedCodeCommon(symbology),
        CalendarCode::Fields{.summary = event->summary.value_or(QString()),
                             .description = event->description,
                             .url = event->url,
                             .startDate = dateTime(event->start),
                             .endDate = dateTime(event->end),
                             .location = event->location,
                             .organizer = event->organizer ? std::optional(withoutMailto(*event->organizer)) : std::nullopt,
                             .attendees = attendees(event->attendees)},
        message);
}
