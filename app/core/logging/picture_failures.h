#pragma once

#include <QString>

// A picture that cannot be shown is asked for again at every size and on every page that shows
// it; its cause is logged the first time only.
class PictureFailures {
public:
    // Whether the source fails for the first time, so that the caller logs why. Any thread.
    static bool first(const QString& source);
    // Whether the source has failed before, so that the caller need not try it again. Any thread.
    static bool failed(const QString& source);
};
