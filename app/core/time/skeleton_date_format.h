#pragma once

#include "core/time/date_time.h"

#include <QString>

// Formats dates with ICU skeletons ("yMd", "jm"): the locale picks the order of the fields and the
// 12- or 24-hour form. One formatter per locale and skeleton is kept for each thread.
namespace SkeletonDateFormat {
// The value's calendar fields as read in its own zone (UTC or local), in the given locale.
QString format(const DateTime& value, const QString& skeleton, const QString& localeName);
}  // namespace SkeletonDateFormat
