#pragma once

#include "domain/parsing/calendar_code_parser.h"

// Text holding "begin:vevent" in any letter case that reads as an event with a start and an end,
// both on a day and at a time that exist. A calendar object around the event is read too: its
// first event becomes the record. Throws FeatureUnavailable for such a text when the calendar
// library cannot be opened.
class ZXingCalendarCodeParser : public CalendarCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;
};
