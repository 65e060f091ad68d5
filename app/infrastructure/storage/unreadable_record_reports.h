#pragma once

#include "infrastructure/storage/unreadable_record_exception.h"

#include <QSet>
#include <QString>

// Sends each stored record that cannot be read to the error log once: a damaged row is met again
// at every listing, and a report each time would say nothing new and push real faults out of the
// reports kept.
class UnreadableRecordReports {
public:
    void report(const UnreadableRecordException& error);

private:
    QSet<QString> reported_;
};
