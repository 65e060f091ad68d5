#pragma once

#include "core/errors/stack_trace.h"

#include <QString>

// One non-fatal error report.
struct CrashReport {
    QString error;
    StackTrace stackTrace;
};
