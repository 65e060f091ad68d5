/*
 * Reports each unreadable record once per instance, keyed by its box and key joined with a slash,
 * so the same damaged record met again is dropped.
 */
#include "infrastructure/storage/unreadable_record_reports.h"

#include "core/async/start_detached.h"

void UnreadableRecordReports::report(const UnreadableRecordException& error) {
    const QString record = error.box() + QLatin1Char('/') + error.key();
    if (reported_.contains(record))
        return;
    reported_.insert(record);
    reportUnhandledFailure(std::make_exception_ptr(error));
}
