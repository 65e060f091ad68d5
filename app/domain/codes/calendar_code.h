#pragma once

#include "core/time/date_time.h"
#include "domain/codes/bidimensional_code.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A calendar event.
class CalendarCode : public CodeObjectType<CalendarCode, BidimensionalCode> {
public:
    struct Fields {
        QString summary;
        std::optional<QString> description = std::nullopt;
        std::optional<QString> url = std::nullopt;
        DateTime startDate;
        DateTime endDate;
        std::optional<QString> location = std::nullopt;
        std::optional<QString> organizer = std::nullopt;
        std::optional<QStringList> attendees = std::nullopt;
    };

    // Without a message the payload is an event block from "BEGIN:VEVENT" to "END:VEVENT";
    // location, organizer and attendees are kept in the record only.
    CalendarCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    // Dates are stored as "yyyyMMdd'T'HHmmss" texts (with "Z" for UTC times), whole seconds only.
    // Throws MalformedMapException for a missing field, a wrong kind or a date it cannot read.
    static std::shared_ptr<const CalendarCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                          const ValueMap& fields);

    const QString& summary() const { return fields_.summary; }
    const std::optional<QString>& description() const { return fields_.description; }
    const std::optional<QString>& url() const { return fields_.url; }
    const DateTime& startDate() const { return fields_.startDate; }
    const DateTime& endDate() const { return fields_.endDate; }
    const std::optional<QString>& location() const { return fields_.location; }
    const std::optional<QString>& organizer() const { return fields_.organizer; }
    const std::optional<QStringList>& attendees() const { return fields_.attendees; }

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;

protected:
    ValueList contentProps() const override;

private:
    Fields fields_;
};
