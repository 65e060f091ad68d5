#pragma once

#include <QString>

// Names a command-line tool the app calls in the log when it is not installed: once while it stays
// missing, so that repeated actions do not fill the log, and again should it go missing later.
class MissingToolNotice {
public:
    // Records whether `tool` was found; `consequence` says what its absence stops.
    static void record(const QString& tool, bool installed, const QString& consequence);
    // Looks for `tool` on the PATH and records what was found.
    static bool check(const QString& tool, const QString& consequence);
};
