/*
 * Builds probe options from the service configuration and keeps the default timeout and interval.
 */
#include "infrastructure/connectivity/reachability_options.h"

#include "core/config/service_configuration.h"

#include <QRegularExpression>

ReachabilityOptions ReachabilityOptions::fromConfiguration() {
    ReachabilityOptions options;
    const QString configured = ServiceConfiguration::instance().value(QStringLiteral("connectivity_probe_urls"));
    // Splits on runs of whitespace and commas and drops empty parts, so "a, b  c" gives three
    // endpoints.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString& address : configured.split(separators, Qt::SkipEmptyParts))
        options.endpoints.append(QUrl(address));
    return options;
}
