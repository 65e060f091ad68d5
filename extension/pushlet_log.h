#pragma once

#include <QLoggingCategory>

// Everything the extension logs goes to standard error under this category. Addresses are
// logged by their origin only: signed media addresses carry tokens in their path and query.
Q_DECLARE_LOGGING_CATEGORY(pushletLog)
