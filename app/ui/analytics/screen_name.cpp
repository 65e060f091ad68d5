/*
 * Parses the location as a URL and keeps only its path.
 */
#include "ui/analytics/screen_name.h"

#include <QUrl>

QString locationPath(const QString& location) {
    return QUrl(location).path();
}
